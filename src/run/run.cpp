#include "run/run.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <utility>

#include "areas/area_block.h"
#include "areas/area_list.h"
#include "areas/msgarea_block.h"
#include "bbsfiles/system_control.h"
#include "bbsfiles/tosser.h"
#include "common/console.h"
#include "common/line_reader.h"
#include "common/version.h"
#include "config/settings.h"
#include "platform/files.h"
#include "platform/output_file.h"
#include "run/convert.h"
#include "run/fatal_error.h"
#include "run/run_log.h"
#include "run/run_report.h"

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

// The run cannot go on: the log hears it before main does.
[[noreturn]] void Fail(RunReport& report, ErrorCode code) {
    report.Error(code);
    throw FatalError{code};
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
    if (!systemControl) Fail(report, ErrorCode::SystemControlNotFound);
    if (systemControl->addresses.empty()) Fail(report, ErrorCode::NoAddresses);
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
int ConvertAreas(const Setup& setup, std::ostream& console, RunReport& report) {
    const Settings& settings = setup.configuration.settings;
    std::ifstream areaList;
    if (!OpenInputFile(settings.areaListPath, areaList)) {
        Fail(report, ErrorCode::AreaListNotFound);
    }
    OutputFile areaControl;
    if (!areaControl.Open(settings.areaControlPath)) {
        areaList.close();
        Fail(report, ErrorCode::AreaControlNotWritable);
    }

    std::string blocks;
    if (settings.format == OutputFormat::Max3) {
        WriteMsgAreaHeader(blocks);
    } else {
        WriteControlFileHeader(blocks);
    }
    Conversion conversion(setup.configuration, setup.addresses);
    conversion.recordBlocks = report.WantsBlocks();
    // Read at the first area that needs it: a run without areas does not need the file.
    std::optional<TosserIndex> tosser;
    LineReader reader{areaList, kBbsLineLimit};
    std::string line;
    AreaLine area;
    while (reader.ReadLine(line)) {
        const std::int32_t lineNumber = reader.LineNumber();
        const bool accepted = ParseAreaLine(line, settings.stripColonPrefix, console, area);
        if (area.warning != AreaWarning::None) report.AreaListWarning(area, lineNumber);
        if (!accepted) continue;
        if (!tosser) {
            tosser = ReadInputFile(settings.tosserConfigPath, [&report](std::istream& stream) {
                return TosserIndex::Read(stream, report.WantsFindings());
            });
            if (!tosser) Fail(report, ErrorCode::TosserConfigNotFound);
        }
        const AreaOutcome outcome = ConvertArea(area, *tosser, conversion, blocks, console);
        report.Area(area, lineNumber, outcome, conversion, *tosser);
        if (blocks.size() >= kWriteChunkSize) WriteBlocks(areaControl, blocks);
    }
    if (reader.Failed()) Fail(report, ErrorCode::AreaListNotFound);
    WriteBlocks(areaControl, blocks);
    report.Findings(conversion, tosser ? &*tosser : nullptr);

    areaList.close();
    if (!areaControl.Commit()) Fail(report, ErrorCode::AreaControlNotWritable);
    console << '\n';
    console.flush();
    return console.good() ? 0 : kConsoleFailedStatus;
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
    RunLog log(settings.logPath, LogLevels(settings.logLevels),
               ClockFor(std::getenv(kLogTimeVariable)), console);
    RunReport report(log, setup.configuration);
    for (const std::string& value : setup.configuration.unknownFormats) {
        PrintWarning(console,
                     std::string(kWarningFormatBefore) + value + std::string(kWarningFormatAfter));
    }
    report.Begin();
    for (const std::string& value : setup.configuration.unknownFormats)
        report.UnknownFormat(value);
    ReadSystemControlFile(setup, report);
    const int status = ConvertAreas(setup, console, report);
    report.End(status);
    return status;
}

}  // namespace tarnvex
