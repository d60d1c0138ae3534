#include "run/run.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <utility>

#include "areas/area_format.h"
#include "areas/area_list.h"
#include "areas/convert.h"
#include "bbsfiles/system_control.h"
#include "bbsfiles/tosser.h"
#include "common/console.h"
#include "common/line_reader.h"
#include "common/text.h"
#include "common/version.h"
#include "config/settings.h"
#include "platform/files.h"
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
[[noreturn]] void Fail(RunReport& report, ErrorCode code, Status cause) {
    report.Error(static_cast<int>(code), FatalErrorMessage(code), cause.ToString());
    throw FatalError{code, std::move(cause)};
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

// A failed write is reported by the commit, once the whole area list has been shown.
void WriteBlocks(OutputFile& file, std::string& blocks) {
    file.Write(blocks);
    blocks.clear();
}

// The files the run reads, by the names TARNVEX.CFG gives their keys.
struct NamedInput {
    std::string_view key;
    const std::string& path;
};

std::vector<NamedInput> Inputs(const Settings& settings) {
    return {{"Konfigurationsdatei", settings.configPath},
            {"MAXCTL", settings.systemControlPath},
            {"ZEBCFG", settings.areaListPath},
            {"SQUISHCFG", settings.tosserConfigPath}};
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
Warning TagListedTwiceWarning(std::string_view tag, std::int64_t firstLine,
                              const Settings& settings, std::int64_t line) {
    std::string text = "ECHOAREA ";
    text += tag;
    text += " schon in Zeile ";
    AppendDecimal(text, firstLine);
    text += " - Bloecke doppelt !";
    Warning warning = Warning::AtLine(WarningKind::TagListedTwice, std::move(text), tag, line);
    warning.file = settings.areaListPath;
    return warning;
}

// From the area list to the committed area control file.
void ConvertAreas(const Setup& setup, const AreaFormat& format, Reporter& reporter) {
    RunReport& report = reporter.report;
    const Settings& settings = setup.configuration.settings;
    std::ifstream areaList;
    Status status = OpenInputFile(settings.areaListPath, areaList);
    if (!status) Fail(report, ErrorCode::AreaListNotFound, std::move(status));
    // The area control file never takes the place of a file the run reads: a slip of the pen
    // in `echoctl` must not destroy a hand-kept file.
    const std::vector<NamedInput> inputs = Inputs(settings);
    if (const NamedInput* input = InputAt(inputs, settings.areaControlPath)) {
        areaList.close();
        Fail(
            report, ErrorCode::AreaControlNotWritable,
            Status::Failure(settings.areaControlPath, {},
                            "is also " + std::string(input->key) + ", which is never overwritten"));
    }
    OutputFile areaControl;
    status = areaControl.Open(settings.areaControlPath);
    if (!status) {
        areaList.close();
        Fail(report, ErrorCode::AreaControlNotWritable, std::move(status));
    }

    std::string blocks;
    format.writeHeader(blocks);
    Conversion conversion(setup.configuration, setup.addresses, format);
    // Read at the first area that needs it: a run without areas does not need the file.
    std::optional<TosserIndex> tosser;
    LineReader reader{areaList, kBbsLineLimit};
    std::string line;
    AreaLine area;
    AreaOutcome outcome;
    std::vector<std::int64_t> firstLineWithBlocks;  // by tosser line; 0: none yet
    while (reader.ReadLine(line)) {
        const std::int64_t lineNumber = reader.LineNumber();
        if (reader.CutLength() > 0) {
            Warning warning = LineCutWarning(reader);
            warning.file = settings.areaListPath;
            reporter.Warn(warning);
        }
        ParsedAreaLine parsed = ParseAreaLine(line, settings.stripColonPrefix, area);
        if (parsed.hasTag) reporter.console.Progress(area.tag);
        if (parsed.warning) {
            parsed.warning->file = settings.areaListPath;
            parsed.warning->line = lineNumber;
            reporter.Warn(*parsed.warning);
        }
        if (!parsed.accepted) continue;
        if (!tosser) {
            tosser = ReadInputFile(
                settings.tosserConfigPath,
                [&report](std::istream& stream) {
                    return TosserIndex::Read(stream, report.WantsFindings());
                },
                status);
            if (!tosser) Fail(report, ErrorCode::TosserConfigNotFound, std::move(status));
            for (Warning warning : tosser->Warnings()) {
                warning.file = settings.tosserConfigPath;
                reporter.Warn(warning);
            }
            firstLineWithBlocks.resize(tosser->LineCount());
        }
        ConvertArea(area, *tosser, conversion, blocks, outcome);
        for (Warning& warning : outcome.warnings) {
            if (warning.file.empty()) {
                warning.file = settings.areaListPath;
                warning.line = lineNumber;
            }
            reporter.Warn(warning);
        }
        if (!outcome.blocks.empty()) {
            // The first line of a tag that got blocks, by its tosser line.
            std::int64_t& first = firstLineWithBlocks[*outcome.tosserLine];
            if (first == 0) {
                first = lineNumber;
            } else {
                reporter.Warn(TagListedTwiceWarning(area.tag, first, settings, lineNumber));
            }
        }
        reporter.counts.Count(outcome);
        report.Area(area, lineNumber, outcome, *tosser);
        if (blocks.size() >= kWriteChunkSize) WriteBlocks(areaControl, blocks);
    }
    if (reader.Failed()) {
        Fail(report, ErrorCode::AreaListNotFound, ReadFailure(settings.areaListPath, errno));
    }
    WriteBlocks(areaControl, blocks);
    report.Findings(conversion, tosser ? &*tosser : nullptr);

    areaList.close();
    status = areaControl.Commit();
    if (!status) Fail(report, ErrorCode::AreaControlNotWritable, std::move(status));
}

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
    text += unknown.size() == settings.logLevels.size() ? "\" unbekannt - es gilt !+-# !"
                                                        : "\" unbekannt - ignoriert !";
    Warning& warning = warnings.emplace_back(Warning::AtLine(
        WarningKind::UnknownLogLevel, std::move(text), settings.logLevels, settings.logLevelsLine));
    warning.file = settings.configPath;
    return levels;
}

// The log's path, or none when the log would write over a file the run reads or writes.
std::string ChooseLogPath(const Settings& settings, std::vector<Warning>& warnings) {
    if (settings.logPath.empty()) return {};
    std::vector<NamedInput> files = Inputs(settings);
    files.push_back({"ECHOCTL", settings.areaControlPath});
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
        ConvertAreas(setup, format, reporter);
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
