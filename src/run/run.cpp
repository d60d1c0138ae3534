#include "run/run.h"

#include <fstream>

#include "areas/area_block.h"
#include "areas/area_list.h"
#include "bbsfiles/system_control.h"
#include "common/files.h"
#include "common/line_reader.h"
#include "config/settings.h"
#include "run/convert.h"
#include "run/fatal_error.h"
#include "run/output_file.h"

namespace tarnvex {
namespace {

// The area control file is written in pieces of about this size.
constexpr std::size_t kWriteChunkSize = 1 << 20;

// A failed write shows in the stream's state, which the commit checks.
void WriteBlocks(OutputFile& file, std::string& blocks) {
    file.stream.write(blocks.data(), static_cast<std::streamsize>(blocks.size()));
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

    Settings initial;
    ConfigPathFromArguments(arguments, initial.configPath);
    Configuration configuration = ReadSettings(std::move(initial));
    const AddressList addresses = ReadSystemControl(configuration.settings.systemControlPath,
                                                    configuration.settings.systemName);
    Settings& settings = configuration.settings;
    if (settings.originText.empty()) settings.originText = "Online User der " + settings.systemName;
    Conversion conversion(configuration, addresses);

    std::ifstream areaList;
    if (!OpenInputFile(settings.areaListPath, areaList))
        throw FatalError{ErrorCode::AreaListNotFound};
    OutputFile areaControl;
    if (!OpenOutputFile(settings.areaControlPath, areaControl)) {
        areaList.close();
        throw FatalError{ErrorCode::AreaControlNotWritable};
    }

    std::string blocks;
    WriteControlFileHeader(blocks);
    LineReader reader{areaList, kBbsLineLimit};
    std::string line;
    AreaLine area;
    while (ReadLine(reader, line)) {
        if (!ParseAreaLine(line, settings, console, area)) continue;
        ConvertArea(area, conversion, blocks);
        if (blocks.size() >= kWriteChunkSize) WriteBlocks(areaControl, blocks);
    }
    WriteBlocks(areaControl, blocks);

    areaList.close();
    if (!CommitOutputFile(areaControl)) throw FatalError{ErrorCode::AreaControlNotWritable};
    console << '\n';
    console.flush();
    return console.good() ? 0 : -1;
}

}  // namespace tarnvex
