// A whole run on generated files. The input holds four parts, in this order: TARNVEX.CFG,
// MAX.CTL, ZEBVERW.CFG, SQUISH.CFG; a missing part leaves its file missing.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "config/settings.h"
#include "fuzz_input.h"
#include "run/fatal_error.h"
#include "run/run.h"

namespace {

constexpr const char* kFileNames[] = {"TARNVEX.CFG", "MAX.CTL", "ZEBVERW.CFG", "SQUISH.CFG"};

// Wide enough for any realistic area number; a wider one only makes the output huge.
constexpr std::int32_t kPadWidthLimit = 100000;

bool InsideWorkDirectory(const std::string& path) {
    return path.find_first_of("/\\") == std::string::npos && path != "..";
}

// Inputs that are legal but would make the run slow or reach outside its directory: a padding
// of megabytes per area number, or a path to some other file (/dev/zero never ends, and the
// output must not land anywhere but the scratch directory).
bool WorthRunning(const tarnvex::Settings& settings) {
    const std::int64_t pad = settings.padWidth;
    return pad <= kPadWidthLimit && pad >= -kPadWidthLimit &&
           InsideWorkDirectory(settings.areaListPath) &&
           InsideWorkDirectory(settings.areaControlPath) &&
           InsideWorkDirectory(settings.tosserConfigPath) &&
           InsideWorkDirectory(settings.systemControlPath);
}

// Neither a complete nor a failed run may leave its temporary output file behind.
void CheckNoStrayFiles(const std::string& directory, const std::string& areaControlPath) {
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        const std::string name = entry.path().filename().string();
        bool known = name == areaControlPath;
        for (const char* input : kFileNames)
            known = known || name == input;
        if (!known) __builtin_printf("stray file: %s\n", name.c_str());
        TARNVEX_FUZZ_CHECK(known);
    }
}

bool WriteFile(const std::string& path, std::string_view content) {
    std::ofstream file(path, std::ios::binary);
    file.write(content.data(), static_cast<std::streamsize>(content.size()));
    return static_cast<bool>(file);
}

std::string startDirectory;
bool showConsole = false;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    startDirectory = std::filesystem::current_path().string();
    // For a look at what a run made of one input: TARNVEX_FUZZ_CONSOLE=1 ./fuzz_run FILE
    showConsole = std::getenv("TARNVEX_FUZZ_CONSOLE") != nullptr;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = tarnvex::fuzz::SplitInput(data, size, 4);
    // The same bytes the run reads from TARNVEX.CFG.
    tarnvex::Configuration configuration;
    std::istringstream configStream{std::string(parts[0])};
    tarnvex::ReadSettingsFrom(configStream, configuration);
    const tarnvex::Settings& settings = configuration.settings;
    if (!WorthRunning(settings)) return 0;

    char pattern[] = "/tmp/tarnvex-fuzz-XXXXXX";
    if (mkdtemp(pattern) == nullptr) std::abort();
    const std::string directory = pattern;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!WriteFile(directory + "/" + kFileNames[i], parts[i])) std::abort();
    }
    if (chdir(directory.c_str()) != 0) std::abort();

    std::ostringstream console;
    try {
        TARNVEX_FUZZ_CHECK(tarnvex::Run({"tarnvex"}, console) == 0);
        TARNVEX_FUZZ_CHECK(std::filesystem::is_regular_file(settings.areaControlPath));
    } catch (const tarnvex::FatalError& error) {
        const int code = static_cast<int>(error.code);
        TARNVEX_FUZZ_CHECK(code >= 1 && code <= 6);
        console << "ERROR : " << code << '\n';
    }
    if (showConsole) __builtin_printf("%s", console.str().c_str());

    if (chdir(startDirectory.c_str()) != 0) std::abort();
    CheckNoStrayFiles(directory, settings.areaControlPath);
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
    return 0;
}
