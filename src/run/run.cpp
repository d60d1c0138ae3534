#include "run/run.h"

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
#include "common/files.h"
#include "common/line_reader.h"
#include "common/version.h"
#include "config/settings.h"
#include "report/run_log.h"
#include "report/run_report.h"
#include "run/fatal_error.h"
#include "run/output_file.h"

namespace tarnvex {
namespace {

// The area control file is written in pieces of about this size.
constexpr std::size_t kWriteChunkSize = 1 << 20;

constexpr std::string_view kWarningFormatBefore = "format ";  // then the value and:
constexpr std::string_view kWarningFormatAfter = " unbekannt - max2 wird geschrieben !";

// Opens `path` and hands it to `read`: nothing when the file cannot be opened or read to its end.
template <typename Reader>
auto ReadInputFile(const std::string& path, Reader read) {
    std::ifstream stream;
    decltype(read(stream)) value;
    if (OpenInputFile(path, stream)) value = read(stream);
    return value;
}

// The run cannot go on: the log hears it, with `detail` (what failed), before main does.
[[noreturn]] void Fail(RunReport& report, ErrorCode code, std::string_view detail) {
    report.Error(static_cast<int>(code), FatalErrorMessage(code), detail);
    throw FatalError{code};
}

// Shows a warning on the console and hands it to the log.
void Warn(std::ostream& console, RunReport& report, const Warning& warning) {
    PrintWarning(console, warning.text);
    report.Warn(warning);
}

// Everything read before the first area; read-only from then on.
struct Setup {
    Configuration configuration;  // with the system name and the default origin text filled in
    AddressList addresses;
};

// The configuration file alone: its errors come before there is a log to tell them.
Setup ReadConfiguration(const std::string& configPath) {
    std::optional<Configuration> configuration = ReadInputFile(configPath, ReadSettings);
    if (!configuration) throw FatalError{ErrorCode::ConfigNotFound};
    configuration->settings.configPath = configPath;
    return Setup{std::move(*configuration), {}};
}

// The system control file completes the setup: the addresses, the system name and with it the
// default origin text.
void ReadSystemControlFile(Setup& setup, RunReport& report) {
    Settings& settings = setup.configuration.settings;
    std::optional<SystemControl> systemControl =
        ReadInputFile(settings.systemControlPath, ReadSystemControl);
    if (!systemControl) Fail(report, ErrorCode::SystemControlNotFound, settings.systemControlPath);
    if (systemControl->addresses.empty()) {
        Fail(report, ErrorCode::NoAddresses, settings.systemControlPath);
    }
    setup.addresses = std::move(systemControl->addresses);
    if (systemControl->systemName) settings.systemName = std::move(*systemControl->systemName);
    if (settings.originText.empty()) settings.originText = "Online User der " + settings.systemName;
}

// A failed write is reported by the commit, once the whole area list has been shown.
void WriteBlocks(OutputFile& file, std::string& blocks) {
    file.Write(blocks);
    blocks.clear();
}

// From the area list to the committed area control file; returns the exit status.
int ConvertAreas(const Setup& setup, const AreaFormat& format, std::ostream& console,
                 RunReport& report) {
    const Settings& settings = setup.configuration.settings;
    std::ifstream areaList;
    if (!OpenInputFile(settings.areaListPath, areaList)) {
        Fail(report, ErrorCode::AreaListNotFound, settings.areaListPath);
    }
    OutputFile areaControl;
    if (!areaControl.Open(settings.areaControlPath)) {
        areaList.close();
        Fail(report, ErrorCode::AreaControlNotWritable, settings.areaControlPath);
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
    while (reader.ReadLine(line)) {
        const std::int64_t lineNumber = reader.LineNumber();
        ParsedAreaLine parsed = ParseAreaLine(line, settings.stripColonPrefix, area);
        if (parsed.hasTag) PrintProgress(console, area.tag);
        if (parsed.warning) {
            parsed.warning->file = settings.areaListPath;
            parsed.warning->line = lineNumber;
            Warn(console, report, *parsed.warning);
        }
        if (!parsed.accepted) continue;
        if (!tosser) {
            tosser = ReadInputFile(settings.tosserConfigPath, [&report](std::istream& stream) {
                return TosserIndex::Read(stream, report.WantsFindings());
            });
            if (!tosser) {
                Fail(report, ErrorCode::TosserConfigNotFound, settings.tosserConfigPath);
            }
        }
        ConvertArea(area, *tosser, conversion, blocks, outcome);
        for (Warning& warning : outcome.warnings) {
            warning.file = settings.areaListPath;
            warning.line = lineNumber;
            Warn(console, report, warning);
        }
        report.Area(area, lineNumber, outcome, *tosser);
        if (blocks.size() >= kWriteChunkSize) WriteBlocks(areaControl, blocks);
    }
    if (reader.Failed()) Fail(report, ErrorCode::AreaListNotFound, settings.areaListPath);
    WriteBlocks(areaControl, blocks);
    report.Findings(conversion, tosser ? &*tosser : nullptr);

    areaList.close();
    if (!areaControl.Commit()) {
        Fail(report, ErrorCode::AreaControlNotWritable, settings.areaControlPath);
    }
    console << '\n';
    console.flush();
    return console.good() ? 0 : kConsoleFailedStatus;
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

// Writes what the log must hear of a run that ends without a fatal error of its own, such as
// memory running out; writing it must not throw in turn.
void ReportUndefinedError(RunReport& report) {
    try {
        const ErrorCode code = ErrorCode::Undefined;
        report.Error(static_cast<int>(code), FatalErrorMessage(code), {});
        report.End(static_cast<int>(code));
    } catch (...) {  // NOLINT(bugprone-empty-catch): the log is never worth an abort
    }
}

}  // namespace

bool ConfigPathFromArguments(const std::vector<std::string>& arguments, std::string& configPath) {
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument.size() >= 2 && argument[0] == '-' &&
            (argument[1] == 'v' || argument[1] == 'V')) {
            configPath = argument.substr(2);
            return true;
        }
    }
    return false;
}

int Run(const std::vector<std::string>& arguments, std::ostream& console) {
    console << '\n' << kProgramName << ' ' << kProgramVersion << ' ' << kProgramCredit << "\n\n";
    console.flush();

    std::string configPath = Settings{}.configPath;
    ConfigPathFromArguments(arguments, configPath);
    Setup setup = ReadConfiguration(configPath);
    const Settings& settings = setup.configuration.settings;
    std::vector<Warning> formatWarnings;
    const AreaFormat& format = ChooseFormat(setup.configuration, formatWarnings);
    RunLog log(settings.logPath, LogLevels(settings.logLevels),
               ClockFor(std::getenv(kLogTimeVariable)), console);
    RunReport report(log, setup.configuration, format);
    // The console hears of the configuration's warnings before the log is opened.
    for (const Warning& warning : formatWarnings)
        PrintWarning(console, warning.text);
    try {
        report.Begin();
        for (const Warning& warning : formatWarnings)
            report.Warn(warning);
        ReadSystemControlFile(setup, report);
        const int status = ConvertAreas(setup, format, console, report);
        report.End(status);
        return status;
    } catch (const FatalError& error) {
        report.End(static_cast<int>(error.code));
        throw;
    } catch (...) {
        ReportUndefinedError(report);
        throw;
    }
}

}  // namespace tarnvex
