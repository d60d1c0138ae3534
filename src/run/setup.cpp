#include "run/setup.h"

#include <algorithm>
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

// The test hook that shortens the wait for another run's lock: seconds.
constexpr const char* kLockWaitVariable = "TARNVEX_LOCK_WAIT";

// The warning as the console shows it: with file and line first where it names its place.
std::string ConsoleLine(const Warning& warning) {
    if (!warning.showPlace) return warning.text;
    std::string text(warning.file);
    text += " Zeile ";
    AppendDecimal(text, warning.line);
    text += ": ";
    text += warning.text;
    return text;
}

int LockWaitMilliseconds() {
    const char* seconds = std::getenv(kLockWaitVariable);
    if (seconds == nullptr) return kAreaLockWaitMilliseconds;
    return std::clamp(ParseDecimal(seconds), 0, kAreaLockWaitMilliseconds / 1000) * 1000;
}

// Ends the run with the area file kept, status 10: the console hears `warning` first.
[[noreturn]] void KeepAreaFileOfAnotherKind(Reporter& reporter, const Settings& settings,
                                            const Warning& warning, std::string reason) {
    reporter.ShowOnConsole(warning);
    reporter.report.Warn(warning);
    reason += "; the file stays as it is";
    Fail(reporter.report, ErrorCode::AreaControlOfAnotherKind,
         Status::Failure(settings.areaControlPath, {}, std::move(reason)));
}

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

ReadResult<ReadBackFile> ReadWhole(std::istream& stream) {
    ReadResult<ReadBackFile> result;
    result.value = ReadBack(stream);
    result.status = result.value.readStatus;
    return result;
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
    if (parsed.failure) fail(TomlFailureStatus(*parsed.failure, path));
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
    if (!id || !id->regular) {
        merge->state = StateOfBytes(id, {});
        return merge;
    }
    Status status;
    std::optional<ReadResult<ReadBackFile>> read = ReadInputFile(path, ReadWhole, status);
    if (!read || !status) Fail(reporter.report, ErrorCode::AreaControlNotWritable, status);
    merge->bytes = std::move(read->value);
    // The bytes as the file holds them, whatever the merge takes of them.
    merge->state = StateOfBytes(id, merge->bytes.Text());
    // NG refuses a file that begins with a byte-order mark: the new one has none.
    bool byteOrderMark = false;
    merge->old.text = WithoutByteOrderMark(merge->bytes.Text(), byteOrderMark);
    merge->old.parts = ReadNgAreas(merge->old.text);
    if (byteOrderMark) {
        merge->old.parts.warnings.insert(merge->old.parts.warnings.begin(), ByteOrderMarkWarning());
    }
    for (Warning& warning : merge->old.parts.warnings) {
        warning.file = path;
        reporter.Warn(warning);
    }
    if (const std::optional<TomlFailure>& failure = merge->old.parts.failure) {
        // A file that is no TOML may be one of Maximus 2 or 3: looked for only then.
        const std::int64_t blockLine =
            failure->problem == TomlProblem::Syntax ? MaximusBlockLine(merge->old.text) : 0;
        if (blockLine > 0) {
            Warning warning =
                Warning::AtLine(WarningKind::AreaFileOfAnotherKind,
                                Filled("Block von Maximus 2 oder 3 - format {} schreibt nur "
                                       "Tabellen, alte Datei bleibt !",
                                       {format.name}),
                                {}, blockLine);
            warning.file = path;
            warning.showPlace = true;
            std::string reason = "line ";
            AppendDecimal(reason, blockLine);
            reason += ": a block of Maximus 2 or 3, where format ";
            reason += format.name;
            reason += " writes TOML tables";
            KeepAreaFileOfAnotherKind(reporter, settings, warning, std::move(reason));
        }
        if (failure->problem != TomlProblem::LiteralString) {
            Fail(reporter.report, ErrorCode::AreaControlNotWritable,
                 TomlFailureStatus(*failure, path));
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
    // Without its record the file holds no table of this program's but those of tonight's
    // values.
    const std::string recordPath = NgRecordPath(path);
    const std::optional<FileId> recordId = IdentifyFile(recordPath);
    if (recordId && recordId->regular) {
        std::optional<ReadResult<ReadBackFile>> record =
            ReadInputFile(recordPath, ReadWhole, status);
        if (!record || !status) Fail(reporter.report, ErrorCode::AreaControlNotWritable, status);
        merge->recordBytes = std::move(record->value);
        merge->old.recordText = merge->recordBytes.Text();
        merge->old.record = ReadNgRecord(merge->old.recordText);
    }
    return merge;
}

FileState ReadAreaFileState(const Settings& settings, const AreaFormat& format,
                            Reporter& reporter) {
    FileState state;
    NgTableScan scan;
    Status status = ReadFileState(settings.areaControlPath, state,
                                  [&scan](std::string_view piece) { scan.Add(piece); });
    if (!status) Fail(reporter.report, ErrorCode::AreaControlNotWritable, std::move(status));
    const std::string& header = scan.Finish();
    if (header.empty()) return state;
    // The line's number would take a count of every line of a large file: its text says enough.
    std::string text;
    AppendShowingTabs(text, settings.areaControlPath);
    text += ": ";
    AppendShowingTabs(text, TrimWord(header, kBlanks));
    text += " - Tabellen von Maximus NG, format ";
    text += format.name;
    text += " schreibt Bloecke, alte Datei bleibt !";
    const Warning warning(WarningKind::AreaFileOfAnotherKind, std::move(text), {});
    KeepAreaFileOfAnotherKind(reporter, settings, warning,
                              "holds tables of Maximus NG (" +
                                  std::string(TrimWord(header, kBlanks)) + "), which format " +
                                  std::string(format.name) + " would replace by blocks");
}

bool AreaFileUnchanged(const Settings& settings, const FileState& read, Reporter& reporter) {
    FileState now;
    Status status = ReadFileState(settings.areaControlPath, now);
    if (!status) Fail(reporter.report, ErrorCode::AreaControlNotWritable, std::move(status));
    return now == read;
}

AreaLock::Outcome TakeAreaLock(const Settings& settings, AreaLock& lock, Status& status) {
    return lock.Take(settings.areaControlPath, LockWaitMilliseconds(), status);
}

void ReportAreaLock(const Settings& settings, const AreaLock& lock, AreaLock::Outcome outcome,
                    const Status& status, Reporter& reporter) {
    if (outcome == AreaLock::Outcome::Taken) return;
    if (outcome == AreaLock::Outcome::Held) {
        std::string reason = "another run of TARNVEX holds the lock on ";
        reason += lock.Place();
        reason += " for more than ";
        AppendDecimal(reason, LockWaitMilliseconds() / 1000);
        reason += " s";
        Fail(reporter.report, ErrorCode::AreaControlLocked,
             Status::Failure(settings.areaControlPath, {}, std::move(reason)));
    }
    // A file system without locks would say so every night: the log alone hears it.
    std::string text = "Keine Sperre (";
    AppendShowingTabs(text, status.ToString());
    text += ") - kein Schutz vor einem zweiten Lauf zugleich !";
    Warning warning(WarningKind::AreaFileUnlocked, std::move(text), {});
    warning.file = settings.areaControlPath;
    reporter.report.Warn(warning);
}

void Reporter::ShowOnConsole(const Warning& warning) {
    const std::string line = ConsoleLine(warning);
    const bool first = shown.insert(std::hash<std::string>{}(line)).second;
    if (again && !first) return;
    ++warnings;
    console.Warn(line);
}

[[noreturn]] void Fail(RunReport& report, FatalError error) {
    report.Error(static_cast<int>(error.code), FatalErrorMessage(error), error.cause.ToString());
    throw std::move(error);
}

[[noreturn]] void Fail(RunReport& report, ErrorCode code, Status cause) {
    Fail(report, FatalError{code, std::move(cause)});
}

void ShowWarning(Console& console, const Warning& warning) {
    console.Warn(ConsoleLine(warning));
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
        if (!status) return OpenedFile{nullptr, status};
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
        Fail(reporter.report, FatalError{ErrorCode::TosserConfigNotFound, error->status,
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

const AreaFormat* ChooseFormat(const Configuration& configuration, Status& unknown) {
    // A guess would write a file of the wrong kind over the BBS's.
    for (const std::string& value : configuration.formats) {
        if (FindAreaFormat(value) != nullptr) continue;
        unknown = Status::Failure(configuration.settings.configPath, {},
                                  "format " + value + " names no format (max2, max3, maxng)");
        return nullptr;
    }
    const AreaFormat* format = FindAreaFormat(configuration.settings.format);
    return format != nullptr ? format : &kMaximus2Format;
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
