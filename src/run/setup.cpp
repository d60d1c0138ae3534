#include "run/setup.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

#include "areas/ng_record.h"
#include "areas/ngarea_toml.h"
#include "bbsfiles/ng_areas.h"
#include "bbsfiles/ng_system.h"
#include "common/codepage.h"
#include "common/line_reader.h"
#include "common/text.h"
#include "platform/native.h"

namespace tarnvex {
namespace {

// NG's system files below its `config` folder, by the names the warnings give them.
constexpr std::string_view kNgSystemFile = "maximus.toml";
constexpr std::string_view kNgMatrixFile = "matrix.toml";

// An origin option's address number that the addresses' file has no address for: Maximus 2
// writes the number as it stands, Maximus 3 the main address. Said once per rule line, in file
// order.
std::vector<Warning> RulesWithUnlistedAddresses(const Configuration& configuration,
                                                const AddressList& addresses,
                                                std::string_view addressFile) {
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
        text += " fehlt in ";
        text += addressFile;
        text += " (";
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
    return !written && !read && SameNewFile(path, other);
}

// "a > b > c" for the includes of a loop or of too deep a nesting.
std::string IncludeChain(const std::vector<std::string>& chain) {
    std::string text;
    for (const std::string& file : chain) {
        if (!text.empty()) text += " > ";
        text += file;
    }
    return text;
}

// The bound a fidoconfig passed, with its value.
std::string LimitReason(ReadLimit limit, std::uint64_t value) {
    std::string text;
    const auto number = [&text, value] { AppendDecimal(text, static_cast<std::int64_t>(value)); };
    switch (limit) {
        case ReadLimit::BytesRead:
            text = "more than ";
            number();
            text += " bytes read from the fidoconfig and its includes";
            break;
        case ReadLimit::FilesRead:
            text = "more than ";
            number();
            text += " files read through includes";
            break;
        case ReadLimit::ExpandedLine:
            text = "longer than ";
            number();
            text += " bytes with its variables expanded";
            break;
        case ReadLimit::Variables:
            text = "variables hold more than ";
            number();
            text += " bytes";
            break;
        case ReadLimit::Expanded:
            text = "lines with variables expanded to more than ";
            number();
            text += " bytes in all";
            break;
    }
    return text;
}

}  // namespace

// What failed, for the error line: the file, the step and the reason, and for an include where
// the include is.
Status IncludeFailure(const IncludeError& error) {
    Status cause;
    switch (error.kind) {
        case IncludeError::Kind::CannotOpen:
            cause = Status::Failure(error.file, "open", error.reason);
            break;
        case IncludeError::Kind::Loop:
            cause = Status::Failure(error.file, "include",
                                    "include loop: " + IncludeChain(error.chain));
            break;
        case IncludeError::Kind::TooDeep: {
            // The chain is the main file, the includes the limit allows and the one too deep.
            std::string reason = "includes nested deeper than ";
            AppendDecimal(reason, static_cast<std::int64_t>(error.chain.size()) - 2);
            reason += ": ";
            reason += IncludeChain(error.chain);
            cause = Status::Failure(error.file, "include", std::move(reason));
            break;
        }
        case IncludeError::Kind::ReadFailed:
            cause = ReadFailure(error.file, error.readError);
            break;
        case IncludeError::Kind::OverLimit: {
            std::string step = "include";
            if (error.lineInFile > 0) {
                step = "line ";
                AppendDecimal(step, error.lineInFile);
            }
            cause = Status::Failure(error.file, std::move(step),
                                    LimitReason(error.limit, error.limitValue));
            break;
        }
    }
    if (error.includedFrom.empty()) return cause;
    std::string reason = cause.Reason();
    reason += " (";
    reason += error.includedBy;
    reason += " in ";
    reason += error.includedFrom;
    reason += " line ";
    AppendDecimal(reason, error.line);
    reason += ')';
    return Status::Failure(cause.Path(), cause.Step(), std::move(reason));
}

namespace {

ReadResult<ReadBackFile> ReadWhole(std::istream& stream) {
    ReadResult<ReadBackFile> result;
    result.value = ReadBack(stream);
    if (result.value.readFailed) result.readError = result.value.readError;
    return result;
}

// "line N: reason" of a file NG would not load.
std::string TomlFailureReason(const TomlFailure& failure) {
    std::string reason = "line ";
    AppendDecimal(reason, failure.line);
    reason += ": ";
    switch (failure.problem) {
        case TomlProblem::Syntax:
            reason += failure.reason.empty() ? "no TOML" : failure.reason;
            break;
        case TomlProblem::LiteralString:
            reason += "a literal string ('...'), which Maximus NG does not load";
            break;
        case TomlProblem::InlineTable:
            reason += "a division or area as an inline table, whose text cannot be told apart";
            break;
    }
    return reason;
}

// One of NG's system files, read and parsed by `parse`; error 5 naming it where it cannot be
// read or NG would not load it.
template <typename Parse>
auto ReadNgFile(const std::string& path, Parse parse, Reporter& reporter) {
    Status status;
    std::optional<ReadResult<ReadBackFile>> read = ReadInputFile(path, ReadWhole, status);
    const auto fail = [&](Status cause) {
        Fail(reporter.report,
             FatalError{ErrorCode::SystemControlNotFound, std::move(cause), kNgSystemKey});
    };
    if (!read || !status) fail(std::move(status));
    bool byteOrderMark = false;
    auto parsed = parse(WithoutByteOrderMark(read->value.Text(), byteOrderMark));
    if (byteOrderMark) parsed.warnings.insert(parsed.warnings.begin(), ByteOrderMarkWarning());
    for (Warning& warning : parsed.warnings) {
        warning.file = path;
        reporter.Warn(warning);
    }
    if (parsed.failure) fail(Status::Failure(path, {}, TomlFailureReason(*parsed.failure)));
    return parsed;
}

std::string BelowFolder(const std::string& folder, std::string_view path) {
    std::string joined = folder;
    if (!joined.empty() && joined.back() != '/' && joined.back() != PathSeparator())
        joined += PathSeparator();
    for (const char c : path)
        joined += c == '/' ? PathSeparator() : c;
    return joined;
}

void ReadNgSystemFiles(Setup& setup, Reporter& reporter) {
    Settings& settings = setup.configuration.settings;
    NgSystem system = ReadNgFile(settings.ngSystemPath, ReadNgSystem, reporter);
    NgMatrix matrix = ReadNgFile(settings.ngMatrixPath, ReadNgMatrix, reporter);
    const NgAccessLevels access = ReadNgFile(settings.ngAccessPath, ReadNgAccessLevels, reporter);
    if (EqualsNoCase(settings.format, kMaximusNgFormat.name)) {
        std::vector<std::string> levels;
        for (const NgAccessLevel& level : access.levels) {
            levels.push_back(level.name);
            if (!level.alias.empty()) levels.push_back(level.alias);
        }
        for (const Warning& warning : UnknownAccessWarnings(setup.configuration, levels))
            reporter.Warn(warning);
    }
    if (matrix.addresses.empty()) {
        Fail(reporter.report,
             FatalError{ErrorCode::NoAddresses,
                        Status::Failure(settings.ngMatrixPath, {}, "no [[address]] table"),
                        kNgSystemKey});
    }
    setup.addresses = std::move(matrix.addresses);
    setup.addressOrigin = AddressOrigin{std::string(kNgMatrixFile), false};
    if (system.systemName) settings.systemName = std::move(*system.systemName);
    if (system.sysPath) settings.ngSysPath = std::move(*system.sysPath);
}

}  // namespace

void ChooseNgPaths(Configuration& configuration) {
    Settings& settings = configuration.settings;
    if (settings.maximusNgPath.empty()) return;
    const std::string config = BelowFolder(settings.maximusNgPath, "config");
    settings.ngSystemPath = BelowFolder(config, kNgSystemFile);
    settings.ngMatrixPath = BelowFolder(config, kNgMatrixFile);
    settings.ngAccessPath = BelowFolder(config, "security/access_levels.toml");
    const bool areaFileNamed =
        std::any_of(configuration.paths.begin(), configuration.paths.end(),
                    [](const PathValue& path) { return path.key == "echoctl"; });
    if (!areaFileNamed && EqualsNoCase(settings.format, kMaximusNgFormat.name))
        settings.areaControlPath = BelowFolder(config, "areas/msg/areas.toml");
}

std::unique_ptr<MergeFile> ReadMergeFile(const Settings& settings, const AreaFormat& format,
                                         Reporter& reporter) {
    if (!format.merges) return nullptr;
    auto merge = std::make_unique<MergeFile>();
    const std::string& path = settings.areaControlPath;
    const std::optional<FileId> id = IdentifyFile(path);
    // What is no regular file the output refuses in its own words.
    if (!id || !id->regular) return merge;
    Status status;
    std::optional<ReadResult<ReadBackFile>> read = ReadInputFile(path, ReadWhole, status);
    if (!read || !status) Fail(reporter.report, ErrorCode::AreaControlNotWritable, status);
    merge->bytes = std::move(read->value);
    // NG refuses a file that begins with a byte-order mark: the new one has none.
    bool byteOrderMark = false;
    merge->old.text = WithoutByteOrderMark(merge->bytes.Text(), byteOrderMark);
    // Without its record the file holds no table of this program's but those of tonight's
    // values; with it, its own tables are found where they stand without reading them.
    const std::string recordPath = NgRecordPath(path);
    const std::optional<FileId> recordId = IdentifyFile(recordPath);
    if (recordId && recordId->regular) {
        std::optional<ReadResult<ReadBackFile>> record =
            ReadInputFile(recordPath, ReadWhole, status);
        if (!record || !status) Fail(reporter.report, ErrorCode::AreaControlNotWritable, status);
        merge->recordBytes = std::move(record->value);
        merge->old.record = ReadNgRecord(merge->recordBytes.Text());
    }
    merge->old.parts = ReadNgAreasAlong(merge->old.text, merge->old.record, merge->old.recorded);
    if (byteOrderMark) {
        merge->old.parts.warnings.insert(merge->old.parts.warnings.begin(), ByteOrderMarkWarning());
    }
    for (Warning& warning : merge->old.parts.warnings) {
        warning.file = path;
        reporter.Warn(warning);
    }
    if (const std::optional<TomlFailure>& failure = merge->old.parts.failure) {
        if (failure->problem != TomlProblem::LiteralString) {
            Fail(reporter.report, ErrorCode::AreaControlNotWritable,
                 Status::Failure(path, {}, TomlFailureReason(*failure)));
        }
        // Its bytes are the sysop's: merged all the same, and said.
        Warning warning = Warning::AtLine(
            WarningKind::NgLiteralString,
            "Literal-String ('...') - Maximus NG laedt die Bereichsdatei so nicht !", {},
            failure->line);
        warning.file = path;
        warning.showPlace = true;
        reporter.Warn(warning);
    }
    return merge;
}

[[noreturn]] void Fail(RunReport& report, FatalError error) {
    report.Error(static_cast<int>(error.code), FatalErrorMessage(error), error.cause.ToString());
    throw std::move(error);
}

[[noreturn]] void Fail(RunReport& report, ErrorCode code, Status cause) {
    Fail(report, FatalError{code, std::move(cause)});
}

void ShowWarning(Console& console, const Warning& warning) {
    if (!warning.showPlace) {
        console.Warn(warning.text);
        return;
    }
    std::string text(warning.file);
    text += " Zeile ";
    AppendDecimal(text, warning.line);
    text += ": ";
    text += warning.text;
    console.Warn(text);
}

void FindInAnotherCase(std::string& path, std::vector<Warning>& notes) {
    std::vector<std::string> found = FilesInAnotherCase(path);
    if (found.size() != 1) return;
    std::string text;
    AppendShowingTabs(text, path);
    text += " fehlt - ";
    AppendShowingTabs(text, found[0]);
    text += " wird gelesen !";
    notes.emplace_back(WarningKind::InputInAnotherCase, std::move(text), path);
    path = std::move(found[0]);
}

Setup ReadConfiguration(const std::string& configPath, Console& console,
                        std::vector<Warning>& notes) {
    std::string path = configPath;
    FindInAnotherCase(path, notes);
    Status status;
    std::optional<ReadResult<Configuration>> read = ReadInputFile(path, ReadSettings, status);
    if (!status) {
        for (const Warning& note : notes)
            ShowWarning(console, note);
        if (read) {
            for (Warning& warning : read->value.warnings) {
                warning.file = path;
                ShowWarning(console, warning);
            }
        }
        throw FatalError{ErrorCode::ConfigNotFound, std::move(status)};
    }
    Configuration& configuration = read->value;
    configuration.settings.configPath = std::move(path);
    return Setup{std::move(configuration), {}, {}};
}

void FindFilesInAnotherCase(Settings& settings, std::vector<Warning>& notes) {
    FindInAnotherCase(settings.systemControlPath, notes);
    if (!settings.areaListFromFidoconfig) FindInAnotherCase(settings.areaListPath, notes);
    FindInAnotherCase(
        settings.fidoconfigPath.empty() ? settings.tosserConfigPath : settings.fidoconfigPath,
        notes);
    const std::vector<std::string> others = FilesInAnotherCase(settings.areaControlPath);
    if (others.empty()) return;
    std::string text;
    AppendShowingTabs(text, settings.areaControlPath);
    text += " fehlt - wird neu angelegt, ";
    for (std::size_t i = 0; i < others.size(); ++i) {
        if (i > 0) text += ", ";
        AppendShowingTabs(text, others[i]);
    }
    text += others.size() == 1 ? " bleibt unveraendert !" : " bleiben unveraendert !";
    notes.emplace_back(WarningKind::OutputInAnotherCase, std::move(text), settings.areaControlPath);
}

void ReadSystemControlFile(Setup& setup, Reporter& reporter) {
    RunReport& report = reporter.report;
    Settings& settings = setup.configuration.settings;
    if (!settings.maximusNgPath.empty()) {
        ReadNgSystemFiles(setup, reporter);
        for (const Warning& warning : RulesWithUnlistedAddresses(
                 setup.configuration, setup.addresses, setup.addressOrigin.file))
            reporter.Warn(warning);
        if (settings.originText.empty())
            settings.originText = "Online User der " + settings.systemName;
        return;
    }
    Status status;
    std::optional<ReadResult<SystemControl>> read =
        ReadInputFile(settings.systemControlPath, ReadSystemControl, status);
    if (!read) Fail(report, ErrorCode::SystemControlNotFound, std::move(status));
    SystemControl& systemControl = read->value;
    // Before any error: a line misread may be why there is none.
    for (Warning& warning : systemControl.warnings) {
        warning.file = settings.systemControlPath;
        reporter.Warn(warning);
    }
    if (!status) Fail(report, ErrorCode::SystemControlNotFound, std::move(status));
    if (systemControl.addresses.empty()) {
        Fail(report, ErrorCode::NoAddresses,
             Status::Failure(settings.systemControlPath, {}, "no address line"));
    }
    setup.addresses = std::move(systemControl.addresses);
    for (const Warning& warning :
         RulesWithUnlistedAddresses(setup.configuration, setup.addresses, setup.addressOrigin.file))
        reporter.Warn(warning);
    if (systemControl.systemName) settings.systemName = std::move(*systemControl.systemName);
    if (settings.originText.empty()) settings.originText = "Online User der " + settings.systemName;
}

namespace {

// The `echodivision` and every `division` line.
std::vector<DivisionRule*> DivisionsOf(Configuration& configuration) {
    std::vector<DivisionRule*> divisions = {&configuration.settings.echoDivision};
    for (DivisionRule& division : configuration.divisions)
        divisions.push_back(&division);
    return divisions;
}

}  // namespace

void ConvertOriginTexts(Setup& setup, Reporter& reporter) {
    Configuration& configuration = setup.configuration;
    const Settings& settings = configuration.settings;
    std::vector<Warning> warnings;
    std::string converted;
    const bool nameFromNg = !settings.maximusNgPath.empty();
    const auto convert = [&](std::string& originText, std::int64_t line,
                             std::string_view key = "origin") {
        std::size_t missing = 0;
        if (!ToCodePage(originText, settings.codePage, converted, missing)) return;
        if (missing > 0) {
            std::string text(key);
            text += " \"";
            if (line == 0) {
                text = "Origin aus dem Namen in ";
                text += nameFromNg ? kNgSystemFile : "MAX.CTL";
                text += " \"";
            }
            AppendShowingTabs(text, originText);
            text += "\": ";
            AppendDecimal(text, static_cast<std::int64_t>(missing));
            text += missing == 1 ? " Zeichen fehlt" : " Zeichen fehlen";
            text += " in Codepage ";
            text += CodePageName(settings.codePage);
            text += " - ? eingesetzt !";
            Warning& warning = warnings.emplace_back(
                Warning::AtLine(WarningKind::NotInCodePage, std::move(text), originText, line));
            warning.file = settings.configPath;
            if (line == 0) {
                warning.file = nameFromNg ? settings.ngSystemPath : settings.systemControlPath;
                warning.showPlace = false;
            }
        }
        originText.swap(converted);
    };
    convert(configuration.settings.originText, settings.originLine);
    for (GroupRule& rule : configuration.groupRules)
        convert(rule.originText, rule.line);
    for (OverrideRule& rule : configuration.overrideRules)
        convert(rule.originText, rule.line);
    if (EqualsNoCase(settings.format, kMaximusNgFormat.name)) {
        // The default division's words are ASCII and have no line.
        for (DivisionRule* division : DivisionsOf(configuration)) {
            convert(division->key, division->line, "division");
            convert(division->name, division->line, "division");
            if (std::optional<Warning> dotted = UndotDivisionKey(division->key)) {
                Warning& warning = warnings.emplace_back(std::move(*dotted));
                warning.file = settings.configPath;
                warning.line = division->line;
                warning.showPlace = true;
            }
        }
    }
    // Group, override and division lines interleave in the file.
    std::stable_sort(warnings.begin(), warnings.end(),
                     [](const Warning& a, const Warning& b) { return a.line < b.line; });
    for (const Warning& warning : warnings)
        reporter.Warn(warning);
}

std::vector<NamedInput> Inputs(const Settings& settings,
                               const std::vector<std::string>& fidoconfigFiles) {
    // Also those this run does not read: the next run may.
    std::vector<NamedInput> inputs = {{kConfigFileKey, settings.configPath},
                                      {kSystemControlKey, settings.systemControlPath},
                                      {kAreaListKey, settings.areaListPath},
                                      {kTosserConfigKey, settings.tosserConfigPath}};
    if (!settings.fidoconfigPath.empty())
        inputs.push_back({kFidoconfigKey, settings.fidoconfigPath});
    if (!settings.maximusNgPath.empty()) {
        for (const std::string* path :
             {&settings.ngSystemPath, &settings.ngMatrixPath, &settings.ngAccessPath})
            inputs.push_back({kNgSystemKey, *path});
    }
    for (const std::string& file : fidoconfigFiles)
        inputs.push_back({kFidoconfigIncludeKey, file});
    return inputs;
}

FileOpener InputOpener(std::vector<std::string>& opened) {
    return [&opened](const std::string& path) {
        opened.push_back(path);
        auto stream = std::make_unique<InputFile>();
        const Status status = OpenInputFile(path, *stream);
        if (!status) return OpenedFile{nullptr, status.Reason()};
        return OpenedFile{std::move(stream), {}};
    };
}

FidoconfigRead ReadFidoconfigFile(const Settings& settings) {
    FidoconfigRead read;
    if (settings.fidoconfigPath.empty()) return read;
    FidoconfigOptions options;
    options.os = SystemName();
    options.pathSeparator = PathSeparator();
    options.environment = [](std::string_view name) -> std::optional<std::string> {
        const char* value = std::getenv(std::string(name).c_str());
        if (value == nullptr) return std::nullopt;
        return std::string(value);
    };
    read.result.emplace(
        Fidoconfig::Read(settings.fidoconfigPath, InputOpener(read.files), options));
    return read;
}

SquishRead ReadSquishFile(const Settings& settings) {
    SquishRead squish;
    if (!settings.fidoconfigPath.empty()) return squish;
    squish.read = ReadInputFile(
        settings.tosserConfigPath,
        // The lines with tabs are wanted by the console as well as the log's findings.
        [&](std::istream& stream) {
            return TosserIndex::Read(stream, true, settings.tosserConfigPath,
                                     InputOpener(squish.files));
        },
        squish.status);
    return squish;
}

Fidoconfig TakeFidoconfig(FidoconfigRead& read, Reporter& reporter) {
    FidoconfigResult& result = *read.result;
    if (const auto* error = std::get_if<IncludeError>(&result)) {
        // Before the error: a line misread may be why an include fails.
        for (const Warning& warning : error->warnings)
            reporter.Warn(warning);
        Fail(reporter.report, FatalError{ErrorCode::TosserConfigNotFound, IncludeFailure(*error),
                                         kFidoconfigKey, kFidoconfigNotFound});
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
    InputFile stream;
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
    throw FatalError{ErrorCode::AreaControlWouldBeEmpty, std::move(cause), {}, message};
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
    auto stream = std::make_unique<InputFile>();
    if (const Status status = OpenInputFile(path, *stream); !status) {
        old.problem = "nicht lesbar (" + status.Reason() + ')';
        old.unreadable = true;
        return old;
    }
    old.stream = std::move(stream);
    return old;
}

void LeaveAccessToNg(const Settings& settings, std::vector<Warning>& warnings) {
    if (settings.maximusNgPath.empty() || !EqualsNoCase(settings.format, kMaximusNgFormat.name))
        return;
    warnings.erase(std::remove_if(warnings.begin(), warnings.end(),
                                  [](const Warning& warning) {
                                      return warning.what == WarningKind::UnknownAccess;
                                  }),
                   warnings.end());
}

const AreaFormat& ChooseFormat(const Configuration& configuration, std::vector<Warning>& warnings) {
    for (const std::string& value : configuration.formats) {
        if (FindAreaFormat(value) != nullptr) continue;
        Warning& warning = warnings.emplace_back(
            WarningKind::UnknownFormat,
            Filled("format {} unbekannt - max2 wird geschrieben !", {value}), value);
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

std::string ChooseLogPath(const Settings& settings, const std::vector<std::string>& fidoconfigFiles,
                          const std::vector<std::string>& squishFiles,
                          std::vector<Warning>& warnings) {
    if (settings.logPath.empty()) return {};
    std::vector<NamedInput> files = Inputs(settings, fidoconfigFiles);
    for (const std::string& file : squishFiles)
        files.push_back({kTosserIncludeKey, file});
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

void CheckPathForms(const Configuration& configuration, char separator,
                    std::vector<Warning>& warnings) {
    if (separator != '/') return;
    for (const PathValue& path : configuration.paths) {
        const bool driveLetter = path.path.size() >= 2 && path.path[1] == ':' &&
                                 ((path.path[0] >= 'A' && path.path[0] <= 'Z') ||
                                  (path.path[0] >= 'a' && path.path[0] <= 'z'));
        if (!driveLetter && path.path.find('\\') == std::string::npos) continue;
        std::string text(path.key);
        text += ' ';
        AppendShowingTabs(text, path.path);
        text += " - Pfad in DOS-Form, hier ein einziger Dateiname !";
        Warning& warning = warnings.emplace_back(
            Warning::AtLine(WarningKind::PathInDosForm, std::move(text), path.path, path.line));
        warning.file = configuration.settings.configPath;
    }
}

}  // namespace tarnvex
