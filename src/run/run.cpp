#include "run/run.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <unordered_set>
#include <utility>
#include <variant>

#include "areas/area_format.h"
#include "areas/area_list.h"
#include "areas/convert.h"
#include "bbsfiles/fidoconfig.h"
#include "bbsfiles/system_control.h"
#include "bbsfiles/tosser.h"
#include "common/console.h"
#include "common/line_reader.h"
#include "common/text.h"
#include "common/version.h"
#include "config/settings.h"
#include "platform/files.h"
#include "platform/native.h"
#include "platform/output_file.h"
#include "report/run_log.h"
#include "report/run_report.h"
#include "run/fatal_error.h"

namespace tarnvex {
namespace {

// The area control file is written in pieces of about this size.
constexpr std::size_t kWriteChunkSize = 1 << 20;

constexpr std::string_view kUsage =
    "\n"
    "Aufruf: tarnvex [-vDATEI] [-q]\n"
    "  -vDATEI  Konfigurationsdatei (sonst TARNVEX.CFG im aktuellen Verzeichnis)\n"
    "  -q       ohne Fortschrittsanzeige, mit einer Zusammenfassung am Ende\n"
    "  -h, --help, -?, /?  diese Hilfe;  --version  Name und Version\n"
    "\n"
    "Schluessel in TARNVEX.CFG (Pfade relativ zum aktuellen Verzeichnis):\n"
    "  squishcfg PFAD    Konfiguration des Tossers (SQUISH.CFG)\n"
    "  maxctl PFAD       Systemdatei von Maximus: Adressen, Name (MAX.CTL)\n"
    "  zebcfg PFAD       Bereichsliste des Bereichsmanagers (ZEBVERW.CFG)\n"
    "  echoctl PFAD      erzeugte Bereichsdatei (ECHOS.CTL)\n"
    "  origin TEXT       Origin-Text, _ statt Leerzeichen\n"
    "  DPUNKT KILL       kurzes Praefix mit Doppelpunkt aus Beschreibungen entfernen\n"
    "  DESC TAG|TAG+DESC was MsgInfo zeigt (sonst die Beschreibung)\n"
    "  PAD N             Stellen der Bereichsnummern (negativ: linksbuendig)\n"
    "  format max2|max3  Bereichsdatei fuer Maximus 2 (Vorgabe) oder Maximus 3\n"
    "  group G ZUGANG PRAEFIX [Optionen]  ein Block je Bereich der Gruppe G\n"
    "  override MUSTER [Optionen]  fuer die Bereiche, deren Tag so beginnt\n"
    "  fidoconfig PFAD   Konfiguration des Husky-Tossers statt SQUISH.CFG\n"
    "  arealist fidoconfig|zebverw  Bereichsliste: die der fidoconfig oder ZEBCFG\n"
    "  log PFAD          Laufprotokoll\n"
    "  loglevel ZEICHEN  was das Protokoll aufnimmt (Vorgabe !+-#)\n"
    "\n"
    "Rueckgabewerte: 0 fertig; 1 Konfigurationsdatei, 2 ZEBCFG, 4 SQUISHCFG,\n"
    "5 MAXCTL nicht lesbar; 3 ECHOCTL nicht schreibbar; 6 keine Adresse in MAX.CTL;\n"
    "7 anderer Fehler; 255 fertig, aber die Konsole war nicht beschreibbar.\n"
    "Nach einem Fehler ist die alte ECHOS.CTL unveraendert.\n"
    "\n"
    "Ausfuehrlich: man tarnvex\n";

constexpr std::string_view kWarningFormatBefore = "format ";  // then the value and:
constexpr std::string_view kWarningFormatAfter = " unbekannt - max2 wird geschrieben !";

// Opens `path` and hands it to `read`: nothing when the file cannot be opened or read to its
// end, and then `status` says why.
template <typename Reader>
auto ReadInputFile(const std::string& path, Reader read, Status& status) {
    std::ifstream stream;
    decltype(read(stream)) value;
    status = OpenInputFile(path, stream);
    if (!status) return value;
    errno = 0;
    value = read(stream);
    if (!value) status = ReadFailure(path, errno);
    return value;
}

// The run cannot go on: the log hears it, with what failed and why, before main does.
[[noreturn]] void Fail(RunReport& report, ErrorCode code, Status cause, bool fidoconfig = false) {
    report.Error(static_cast<int>(code), FatalErrorMessage(FatalError{code, {}, fidoconfig}),
                 cause.ToString());
    throw FatalError{code, std::move(cause), fidoconfig};
}

// Where the run's news goes: the console and the log hear every warning alike, and the counts
// say at the end what the run did.
struct Reporter {
    Console& console;
    RunReport& report;
    RunCounts counts;
    std::int64_t warnings = 0;

    void Warn(const Warning& warning) {
        ShowOnConsole(warning);
        report.Warn(warning);
    }

    // For the warnings that come before the log is open.
    void ShowOnConsole(const Warning& warning) {
        ++warnings;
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
};

// Everything read before the first area; read-only from then on.
struct Setup {
    Configuration configuration;  // with the system name and the default origin text filled in
    AddressList addresses;
};

// The configuration file alone: its errors come before there is a log to tell them.
Setup ReadConfiguration(const std::string& configPath) {
    Status status;
    std::optional<Configuration> configuration = ReadInputFile(configPath, ReadSettings, status);
    if (!configuration) throw FatalError{ErrorCode::ConfigNotFound, std::move(status)};
    configuration->settings.configPath = configPath;
    return Setup{std::move(*configuration), {}};
}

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

// The system control file completes the setup: the addresses, the system name and with it the
// default origin text. Warns of what it read otherwise than meant, and of rules that name an
// address number it does not have.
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

// The files the run reads, by the names TARNVEX.CFG gives their keys.
struct NamedInput {
    std::string_view key;
    const std::string& path;
};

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

// The Husky tosser's configuration, read as the tosser reads it, its includes opened from the
// working directory; error 4 naming the file that failed.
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

// Whether writing `path` would write over the file `other` names: the same regular file, also
// through links, or while neither exists yet the same name.
bool WouldOverwrite(const std::string& path, const std::string& other) {
    const std::optional<FileId> written = IdentifyFile(path);
    const std::optional<FileId> read = IdentifyFile(other);
    if (written && read) return *written == *read && written->regular;
    return !written && !read && FileSystemPath(path) == FileSystemPath(other);
}

// The input that `path` would write over, if any.
const NamedInput* InputAt(const std::vector<NamedInput>& inputs, const std::string& path) {
    for (const NamedInput& input : inputs) {
        if (WouldOverwrite(path, input.path)) return &input;
    }
    return nullptr;
}

// A tag the area list names twice gets its blocks twice, under other names: said, not changed.
Warning TagListedTwiceWarning(std::string_view tag, std::string_view file, std::int64_t line) {
    std::string text = "ECHOAREA ";
    text += tag;
    text += " schon weiter oben - Bloecke doppelt !";
    Warning warning = Warning::AtLine(WarningKind::TagListedTwice, std::move(text), tag, line);
    warning.file = file;
    return warning;
}

// From the area list to the committed area control file: the state of one conversion.
class AreaRun {
  public:
    AreaRun(const Setup& setup, const AreaFormat& format, Reporter& reporter)
        : settings_(setup.configuration.settings),
          reporter_(reporter),
          conversion_(setup.configuration, setup.addresses, format) {
        conversion_.pathSeparator = PathSeparator();
        format.writeHeader(blocks_);
    }

    void Run() {
        RunReport& report = reporter_.report;
        if (settings_.areaListFromFidoconfig && settings_.fidoconfigPath.empty()) {
            Fail(report, ErrorCode::AreaListNotFound,
                 Status::Failure(settings_.configPath, {},
                                 "arealist fidoconfig, but no fidoconfig key names the file"));
        }
        std::ifstream areaList;
        if (!settings_.areaListFromFidoconfig) {
            Status status = OpenInputFile(settings_.areaListPath, areaList);
            if (!status) Fail(report, ErrorCode::AreaListNotFound, std::move(status));
        }
        // The area control file never takes the place of a file the run reads: a slip of the
        // pen in `echoctl` must not destroy a hand-kept file.
        const std::vector<NamedInput> inputs = Inputs(settings_);
        if (const NamedInput* input = InputAt(inputs, settings_.areaControlPath)) {
            Fail(report, ErrorCode::AreaControlNotWritable,
                 Status::Failure(
                     settings_.areaControlPath, {},
                     "is also " + std::string(input->key) + ", which is never overwritten"));
        }
        Status status = areaControl_.Open(settings_.areaControlPath);
        if (!status) Fail(report, ErrorCode::AreaControlNotWritable, std::move(status));

        if (settings_.areaListFromFidoconfig) {
            ConvertFidoconfigAreas();
        } else {
            ConvertAreaList(areaList);
        }
        Write();
        report.Findings(conversion_, tosser_ ? &*tosser_ : nullptr,
                        fidoconfig_ && !settings_.areaListFromFidoconfig ? &*fidoconfig_ : nullptr);
        areaList.close();
        status = areaControl_.Commit();
        if (!status) Fail(report, ErrorCode::AreaControlNotWritable, std::move(status));
    }

  private:
    // A failed write is reported by the commit, once the whole area list has been shown.
    void Write() {
        areaControl_.Write(blocks_);
        blocks_.clear();
    }

    void ConvertAreaList(std::ifstream& areaList) {
        LineReader reader{areaList, kBbsLineLimit};
        std::string line;
        AreaLine area;
        while (reader.ReadLine(line)) {
            const std::int64_t lineNumber = reader.LineNumber();
            if (reader.CutLength() > 0) {
                Warning warning = LineCutWarning(reader);
                warning.file = settings_.areaListPath;
                reporter_.Warn(warning);
            }
            ParsedAreaLine parsed = ParseAreaLine(line, settings_.stripColonPrefix, area);
            if (parsed.hasTag) reporter_.console.Progress(area.tag);
            if (parsed.warning) {
                parsed.warning->file = settings_.areaListPath;
                parsed.warning->line = lineNumber;
                reporter_.Warn(*parsed.warning);
            }
            if (!parsed.accepted) continue;
            // Read at the first area that needs it: a run without areas does not need it.
            if (!settings_.fidoconfigPath.empty()) {
                if (!fidoconfig_) fidoconfig_.emplace(ReadFidoconfigFile(settings_, reporter_));
                ConvertArea(area, *fidoconfig_, conversion_, blocks_, outcome_);
            } else {
                if (!tosser_) ReadTosserIndex();
                ConvertArea(area, *tosser_, conversion_, blocks_, outcome_);
            }
            Finish(area, settings_.areaListPath, lineNumber);
        }
        if (reader.Failed()) {
            Fail(reporter_.report, ErrorCode::AreaListNotFound,
                 ReadFailure(settings_.areaListPath, errno));
        }
    }

    // The fidoconfig's areas as the area list: tag, group and description of each.
    void ConvertFidoconfigAreas() {
        fidoconfig_.emplace(ReadFidoconfigFile(settings_, reporter_));
        AreaLine area;
        for (const FidoArea& fido : fidoconfig_->Areas()) {
            // A tag given twice is the tosser's error, which its reader has warned of.
            if (fidoconfig_->Find(fido.tag) != &fido) continue;
            area.tag = fido.tag;
            UpperCaseAscii(area.tag);
            area.group = fido.group;
            area.groupLetter = fido.group.empty() ? '\0' : fido.group[0];
            area.accessNumber = kNoAccessNumber;
            reporter_.console.Progress(area.tag);
            const std::string_view file = fidoconfig_->FileName(fido.file);
            if (fido.description) {
                area.description = *fido.description;
                if (settings_.stripColonPrefix) RemoveColonPrefix(area.description);
            } else {
                Warning warning = MissingDescriptionWarning(area.tag);
                warning.file = file;
                warning.line = fido.line;
                warning.showPlace = true;
                reporter_.Warn(warning);
                area.description = kDefaultDescription;
            }
            ConvertArea(area, *fidoconfig_, conversion_, blocks_, outcome_);
            Finish(area, file, fido.line);
        }
    }

    void ReadTosserIndex() {
        Status status;
        RunReport& report = reporter_.report;
        tosser_ = ReadInputFile(
            settings_.tosserConfigPath,
            [&report](std::istream& stream) {
                return TosserIndex::Read(stream, report.WantsFindings());
            },
            status);
        if (!tosser_) Fail(report, ErrorCode::TosserConfigNotFound, std::move(status));
        for (Warning warning : tosser_->Warnings()) {
            warning.file = settings_.tosserConfigPath;
            reporter_.Warn(warning);
        }
        tosserLinesWithBlocks_.resize(tosser_->LineCount());
    }

    // What every area goes through after its conversion: its warnings, a tag listed twice, the
    // counts and the log.
    void Finish(const AreaLine& area, std::string_view listFile, std::int64_t lineNumber) {
        for (Warning& warning : outcome_.warnings) {
            if (warning.file.empty()) {
                warning.file = listFile;
                warning.line = lineNumber;
            }
            reporter_.Warn(warning);
        }
        if (!outcome_.blocks.empty()) {
            // Whether the tag got blocks before, by its entry in the tosser: a bit per entry,
            // since an index holds one per area.
            bool seen = false;
            if (outcome_.tosserLine) {
                seen = tosserLinesWithBlocks_[*outcome_.tosserLine];
                tosserLinesWithBlocks_[*outcome_.tosserLine] = true;
            } else {
                seen = !fidoAreasWithBlocks_.insert(outcome_.fidoArea).second;
            }
            if (seen) reporter_.Warn(TagListedTwiceWarning(area.tag, listFile, lineNumber));
        }
        reporter_.counts.Count(outcome_);
        reporter_.report.Area(area, listFile, lineNumber, outcome_,
                              tosser_ ? tosser_->LineCount() : 0);
        if (blocks_.size() >= kWriteChunkSize) Write();
    }

    const Settings& settings_;
    Reporter& reporter_;
    Conversion conversion_;
    OutputFile areaControl_;
    std::string blocks_;
    AreaOutcome outcome_;
    std::optional<TosserIndex> tosser_;
    std::optional<Fidoconfig> fidoconfig_;
    std::vector<bool> tosserLinesWithBlocks_;
    std::unordered_set<const FidoArea*> fidoAreasWithBlocks_;
};

// "TARNVEX: 1234 Bloecke geschrieben, 12 Bereiche ausgelassen, 3 Warnungen, Log TARNVEX.LOG"
std::string SummaryLine(const Reporter& reporter, const Settings& settings) {
    const RunCounts& counts = reporter.counts;
    std::string line(kProgramName);
    line += ": ";
    AppendDecimal(line, counts.blocksWritten);
    line += " Bloecke geschrieben, ";
    AppendDecimal(line,
                  counts.areasRead - counts.areasLeftOut[static_cast<std::size_t>(LeftOut::None)]);
    line += " Bereiche ausgelassen, ";
    AppendDecimal(line, reporter.warnings);
    line += reporter.warnings == 1 ? " Warnung" : " Warnungen";
    if (!settings.logPath.empty()) {
        line += ", Log ";
        line += settings.logPath;
    }
    line += '\n';
    return line;
}

// The format the configuration chooses; a value that names none is a warning each, and max2.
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

// The levels the log keeps; `loglevel` characters no level has are a warning.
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

// The log's path, or none when the log would write over a file the run reads or writes.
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

// Writes what the log must hear of a run that ends without a fatal error of its own, such as
// memory running out; writing it must not throw in turn.
void ReportUndefinedError(RunReport& report, const RunCounts& counts) {
    try {
        const ErrorCode code = ErrorCode::Undefined;
        report.Error(static_cast<int>(code), FatalErrorMessage(code), {});
        report.End(static_cast<int>(code), counts);
    } catch (...) {  // NOLINT(bugprone-empty-catch): the log is never worth an abort
    }
}

}  // namespace

Arguments ParseArguments(const std::vector<std::string>& arguments) {
    Arguments parsed;
    bool configPathGiven = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "-h" || argument == "--help" || argument == "-?" || argument == "/?") {
            parsed.help = true;
        } else if (argument == "--version") {
            parsed.version = true;
        } else if (argument == "-q" || argument == "-Q") {
            parsed.quiet = true;
        } else if (!configPathGiven && argument.size() >= 2 && argument[0] == '-' &&
                   (argument[1] == 'v' || argument[1] == 'V')) {
            parsed.configPath = argument.substr(2);
            configPathGiven = true;
        }
    }
    return parsed;
}

int Run(const std::vector<std::string>& arguments, std::ostream& out) {
    const Arguments parsed = ParseArguments(arguments);
    if (parsed.help || parsed.version) {
        out << kProgramName << ' ' << kProgramVersion << ' ' << kProgramCredit << '\n';
        if (parsed.help) out << kUsage;
        out.flush();
        return out.good() ? 0 : kConsoleFailedStatus;
    }
    Console console(out, !parsed.quiet);
    out << '\n' << kProgramName << ' ' << kProgramVersion << ' ' << kProgramCredit << "\n\n";
    out.flush();

    Setup setup = ReadConfiguration(parsed.configPath);
    const Settings& settings = setup.configuration.settings;
    std::vector<Warning> setupWarnings = std::move(setup.configuration.warnings);
    for (Warning& warning : setupWarnings)
        warning.file = settings.configPath;
    const AreaFormat& format = ChooseFormat(setup.configuration, setupWarnings);
    const LogLevels levels = ChooseLogLevels(settings, setupWarnings);
    const std::string logPath = ChooseLogPath(settings, setupWarnings);
    RunLog log(logPath, levels, ClockFor(std::getenv(kLogTimeVariable)), out);
    RunReport report(log, setup.configuration, format);
    Reporter reporter{console, report, {}};
    // The console hears of the configuration's warnings before the log is opened.
    for (const Warning& warning : setupWarnings)
        reporter.ShowOnConsole(warning);
    try {
        report.Begin();
        for (const Warning& warning : setupWarnings)
            report.Warn(warning);
        ReadSystemControlFile(setup, reporter);
        AreaRun(setup, format, reporter).Run();
        console.Print(parsed.quiet ? SummaryLine(reporter, settings) : "\n");
        const int status = console.Good() ? 0 : kConsoleFailedStatus;
        report.End(status, reporter.counts);
        return status;
    } catch (const FatalError& error) {
        report.End(static_cast<int>(error.code), reporter.counts);
        throw;
    } catch (...) {
        ReportUndefinedError(report, reporter.counts);
        throw;
    }
}

}  // namespace tarnvex
