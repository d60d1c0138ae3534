#include "run/run.h"

#include <fstream>
#include <optional>
#include <utility>

#include "areas/area_block.h"
#include "areas/area_list.h"
#include "areas/msgarea_block.h"
#include "bbsfiles/system_control.h"
#include "bbsfiles/tosser.h"
#include "common/files.h"
#include "common/line_reader.h"
#include "common/version.h"
#include "config/settings.h"
#include "run/convert.h"
#include "run/fatal_error.h"
#include "run/output_file.h"

namespace tarnvex {
namespace {

// The area control file is written in pieces of about this size.
constexpr std::size_t kWriteChunkSize = 1 << 20;

constexpr std::string_view kWarningFormatBefore = "\nWarning: format ";  // then the value and:
constexpr std::string_view kWarningFormatAfter = " unbekannt - max2 wird geschrieben !\n";

// Opens `path` and hands it to `read`. A file that cannot be opened and one that cannot be read
// to its end both end the run with that file's error.
template <typename Reader>
auto ReadInputFile(const std::string& path, ErrorCode error, Reader read) {
    std::ifstream stream;
    if (!OpenInputFile(path, stream)) throw FatalError{error};
    auto value = read(stream);
    if (!value) throw FatalError{error};
    return std::move(*value);
}

// Everything read before the first area; read-only from then on.
struct Setup {
    Configuration configuration;  // with the system name and the default origin text filled in
    AddressList addresses;
};

Setup ReadSetup(const std::string& configPath) {
    Setup setup{ReadInputFile(configPath, ErrorCode::ConfigNotFound, ReadSettings), {}};
    Settings& settings = setup.configuration.settings;
    settings.configPath = configPath;
    SystemControl systemControl = ReadInputFile(
        settings.systemControlPath, ErrorCode::SystemControlNotFound, ReadSystemControl);
    if (systemControl.addresses.empty()) throw FatalError{ErrorCode::NoAddresses};
    setup.addresses = std::move(systemControl.addresses);
    if (systemControl.systemName) settings.systemName = std::move(*systemControl.systemName);
    if (settings.originText.empty()) settings.originText = "Online User der " + settings.systemName;
    return setup;
}

// A failed write is reported by the commit, once the whole area list has been shown.
void WriteBlocks(OutputFile& file, std::string& blocks) {
    file.Write(blocks);
    blocks.clear();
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
    const Setup setup = ReadSetup(configPath);
    const Settings& settings = setup.configuration.settings;
    for (const std::string& value : setup.configuration.unknownFormats) {
        console << kWarningFormatBefore << value << kWarningFormatAfter;
        console.flush();
    }

    std::ifstream areaList;
    if (!OpenInputFile(settings.areaListPath, areaList)) {
        throw FatalError{ErrorCode::AreaListNotFound};
    }
    OutputFile areaControl;
    if (!areaControl.Open(settings.areaControlPath)) {
        areaList.close();
        throw FatalError{ErrorCode::AreaControlNotWritable};
    }

    std::string blocks;
    if (settings.format == OutputFormat::Max3) {
        WriteMsgAreaHeader(blocks);
    } else {
        WriteControlFileHeader(blocks);
    }
    Conversion conversion(setup.configuration, setup.addresses);
    // Read at the first area that needs it: a run without areas does not need the file.
    std::optional<TosserIndex> tosser;
    LineReader reader{areaList, kBbsLineLimit};
    std::string line;
    AreaLine area;
    while (reader.ReadLine(line)) {
        if (!ParseAreaLine(line, settings.stripColonPrefix, console, area)) continue;
        if (!tosser) {
            tosser = ReadInputFile(settings.tosserConfigPath, ErrorCode::TosserConfigNotFound,
                                   TosserIndex::Read);
        }
        ConvertArea(area, *tosser, conversion, blocks, console);
        if (blocks.size() >= kWriteChunkSize) WriteBlocks(areaControl, blocks);
    }
    if (reader.Failed()) throw FatalError{ErrorCode::AreaListNotFound};
    WriteBlocks(areaControl, blocks);

    areaList.close();
    if (!areaControl.Commit()) throw FatalError{ErrorCode::AreaControlNotWritable};
    console << '\n';
    console.flush();
    return console.good() ? 0 : kConsoleFailedStatus;
}

}  // namespace tarnvex
