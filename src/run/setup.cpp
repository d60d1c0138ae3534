#include "run/setup.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

#include "common/text.h"
#include "platform/native.h"

namespace tarnvex {
namespace {

constexpr std::string_view kWarningFormatBefore = "format ";  // then the value and:
constexpr std::string_view kWarningFormatAfter = " unbekannt - max2 wird geschrieben !";

// An origin option's address number that MAX.CTL has no address for: Maximus 2 writes the number
// as it stands, Maximus 3 the main address. Said once per rule line, in file order.
std::vector<Warning> RulesWithUnlistedAddresses(const Configuration& configuration,
                                                const AddressList& addresses) {
    std::vector<std::pair<std::int64_t, std::int32_t>> unlisted;  // line, number
    const auto check = [&](std::int64_t line, std::int32_t number) {
        if (number == kNoAddressIndex) return;
        if (number >= 0 && static_cast<std::size_t>(number) < addresses.size()) return;
        unlisted.emplace_back(line, number);
    };
    for (const GroupRule& rule : configuration.groupRules)
        check(rule.line, rule.addressIndex);
    for (const OverrideRule& rule : configuration.overrideRules)
        check(rule.line, rule.addressIndex);
    std::sort(unlisted.begin(), unlisted.end());
    std::vector<Warning> warnings;
    for (const auto& [line, number] : unlisted) {
        std::string text = "Adresse Nr. ";
        AppendDecimal(text, number);
        text += " fehlt in MAX.CTL (";
        AppendDecimal(text, static_cast<std::int64_t>(addresses.size()));
        text += addresses.size() == 1 ? " Adresse) !" : " Adressen) !";
        Warning& warning = warnings.emplace_back(
            Warning::AtLine(WarningKind::AddressNotListed, std::move(text), {}, line));
        warning.file = configuration.settings.configPath;
    }
    return warnings;
}

// Whether writing `path` would write over the file `other` names: the same regular file, also
// through links, or while neither exists yet the same name.
bool WouldOverwrite(const std::string& path, const std::string& other) {
    const std::optional<FileId> written = IdentifyFile(path);
    const std::optional<FileId> read = IdentifyFile(other);
    if (written && read) return *written == *read && written->regular;
    return !written && !read && FileSystemPath(path) == FileSystemPath(other);
}

}  // namespace

[[noreturn]] void Fail(RunReport& report, ErrorCode code, Status cause, bool fidoconfig) {
    report.Error(static_cast<int>(code), FatalErrorMessage(FatalError{code, {}, fidoconfig}),
                 cause.ToString());
    throw FatalError{code, std::move(cause), fidoconfig};
}

Setup ReadConfiguration(const std::string& configPath) {
    Status status;
    std::optional<Configuration> configuration = ReadInputFile(configPath, ReadSettings, status);
    if (!configuration) throw FatalError{ErrorCode::ConfigNotFound, std::move(status)};
    configuration->settings.configPath = configPath;
    return Setup{std::move(*configuration), {}};
}

void ReadSystemControlFile(Setup& setup, Reporter& reporter) {
    RunReport& report = reporter.report;
    Settings& settings = setup.configuration.settings;
    Status status;
    std::optional<SystemControl> systemControl =
        ReadInputFile(settings.systemControlPath, ReadSystemControl, status);
    if (!systemControl) Fail(report, ErrorCode::SystemControlNotFound, std::move(status));
    if (systemControl->addresses.empty()) {
        Fail(report, ErrorCode::NoAddresses,
             Status::Failure(settings.systemControlPath, {}, "no address line"));
    }
    for (Warning& warning : systemControl->warnings) {
        warning.file = settings.systemControlPath;
        reporter.Warn(warning);
    }
    setup.addresses = std::move(systemControl->addresses);
    for (const Warning& warning : RulesWithUnlistedAddresses(setup.configuration, setup.addresses))
        reporter.Warn(warning);
    if (systemControl->systemName) settings.systemName = std::move(*systemControl->systemName);
    if (settings.originText.empty()) settings.originText = "Online User der " + settings.systemName;
}

std::vector<NamedInput> Inputs(const Settings& settings) {
    std::vector<NamedInput> inputs = {{kConfigFileKey, settings.configPath},
                                      {kSystemControlKey, settings.systemControlPath}};
    if (!settings.areaListFromFidoconfig) inputs.push_back({kAreaListKey, settings.areaListPath});
    if (settings.fidoconfigPath.empty()) {
        inputs.push_back({kTosserConfigKey, settings.tosserConfigPath});
    } else {
        inputs.push_back({kFidoconfigKey, settings.fidoconfigPath});
    }
    return inputs;
}

Fidoconfig ReadFidoconfigFile(const Settings& settings, Reporter& reporter) {
    FidoconfigOptions options;
    options.os = SystemName();
    options.pathSeparator = PathSeparator();
    options.environment = [](std::string_view name) -> std::optional<std::string> {
        const char* value = std::getenv(std::string(name).c_str());
        if (value == nullptr) return std::nullopt;
        return std::string(value);
    };
    const FidoOpener opener = [](const std::string& path) {
        auto stream = std::make_unique<std::ifstream>();
        const Status status = OpenInputFile(path, *stream);
        if (!status) return FidoOpened{nullptr, status.Reason()};
        return FidoOpened{std::move(stream), {}};
    };
    FidoconfigResult result = Fidoconfig::Read(settings.fidoconfigPath, opener, options);
    if (const auto* error = std::get_if<FidoconfigError>(&result)) {
        std::string reason = error->reason;
        if (!error->includedFrom.empty()) {
            reason += " (include in ";
            reason += error->includedFrom;
            reason += " line ";
            AppendDecimal(reason, error->line);
            reason += ')';
        }
        const char* step = error->kind == FidoconfigError::Kind::ReadFailed ? "read"
                           : error->kind == FidoconfigError::Kind::Loop     ? "include"
                                                                            : "open";
        Fail(reporter.report, ErrorCode::TosserConfigNotFound,
             Status::Failure(error->file, step, std::move(reason)), true);
    }
    Fidoconfig fidoconfig = std::move(std::get<Fidoconfig>(result));
    for (const Warning& warning : fidoconfig.Warnings())
        reporter.Warn(warning);
    return fidoconfig;
}

const NamedInput* InputAt(const std::vector<NamedInput>& inputs, const std::string& path) {
    for (const NamedInput& input : inputs) {
        if (WouldOverwrite(path, input.path)) return &input;
    }
    return nullptr;
}

bool AreaControlHoldsBlocks(const std::string& path) {
    const std::optional<FileId> id = IdentifyFile(path);
    if (!id || !id->regular) return false;
    std::ifstream stream;
    if (!OpenInputFile(path, stream)) return false;
    return HoldsAreaBlocks(stream);
}

void KeepOldAreaControlFile(Reporter& reporter, const Settings& settings, std::string why,
                            std::string reason, std::string_view message) {
    reporter.ShowOnConsole(Warning(WarningKind::AreaControlKept, std::move(why), {}));
    if (message.empty()) {
        Fail(reporter.report, ErrorCode::AreaControlWouldBeEmpty,
             Status::Failure(settings.areaControlPath, {}, std::move(reason)));
    }
    Status cause = Status::Failure(settings.areaControlPath, {}, std::move(reason));
    reporter.report.Error(static_cast<int>(ErrorCode::AreaControlWouldBeEmpty), message,
                          cause.ToString());
    throw FatalError{ErrorCode::AreaControlWouldBeEmpty, std::move(cause), false, message};
}

OldAreaControl OpenOldAreaControlFile(const std::string& path) {
    OldAreaControl old;
    const std::optional<FileId> id = IdentifyFile(path);
    if (!id) {
        old.problem = "Datei fehlt";
        return old;
    }
    if (!id->regular) {
        old.problem = "keine gewoehnliche Datei";
        return old;
    }
    auto stream = std::make_unique<std::ifstream>();
    if (const Status status = OpenInputFile(path, *stream); !status) {
        old.problem = "nicht lesbar (" + status.Reason() + ')';
        return old;
    }
    old.stream = std::move(stream);
    return old;
}

const AreaFormat& ChooseFormat(const Configuration& configuration, std::vector<Warning>& warnings) {
    for (const std::string& value : configuration.formats) {
        if (FindAreaFormat(value) != nullptr) continue;
        Warning& warning = warnings.emplace_back(
            WarningKind::UnknownFormat,
            std::string(kWarningFormatBefore) + value + std::string(kWarningFormatAfter), value);
        warning.file = configuration.settings.configPath;
    }
    const AreaFormat* format = FindAreaFormat(configuration.settings.format);
    return format != nullptr ? *format : kMaximus2Format;
}

LogLevels ChooseLogLevels(const Settings& settings, std::vector<Warning>& warnings) {
    std::string unknown;
    LogLevels levels = LogLevels::FromSetting(settings.logLevels, unknown);
    if (unknown.empty()) return levels;
    std::string text = "loglevel \"";
    AppendShowingTabs(text, settings.logLevels);
    text += "\": Zeichen \"";
    AppendShowingTabs(text, unknown);
    if (unknown.size() == settings.logLevels.size()) {
        text += "\" unbekannt - es gilt ";
        text += kDefaultLogLevels;
        text += " !";
    } else {
        text += "\" unbekannt - ignoriert !";
    }
    Warning& warning = warnings.emplace_back(Warning::AtLine(
        WarningKind::UnknownLogLevel, std::move(text), settings.logLevels, settings.logLevelsLine));
    warning.file = settings.configPath;
    return levels;
}

std::string ChooseLogPath(const Settings& settings, std::vector<Warning>& warnings) {
    if (settings.logPath.empty()) return {};
    std::vector<NamedInput> files = Inputs(settings);
    files.push_back({kAreaControlKey, settings.areaControlPath});
    const NamedInput* file = InputAt(files, settings.logPath);
    if (file == nullptr) return settings.logPath;
    std::string text = "LOG ";
    text += settings.logPath;
    text += " ist zugleich ";
    text += file->key;
    text += " - kein Protokoll !";
    Warning& warning =
        warnings.emplace_back(WarningKind::LogIsAnotherFile, std::move(text), settings.logPath);
    warning.file = settings.configPath;
    return {};
}

}  // namespace tarnvex
