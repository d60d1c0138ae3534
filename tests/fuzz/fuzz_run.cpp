// A whole run on generated files. The input holds four parts, in this order: TARNVEX.CFG,
// MAX.CTL, ZEBVERW.CFG, SQUISH.CFG; a missing part leaves its file missing.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "config/settings.h"
#include "formats/area_format.h"
#include "fuzz_input.h"
#include "run/fatal_error.h"
#include "run/run.h"

namespace {

constexpr const char* kFileNames[] = {"TARNVEX.CFG", "MAX.CTL", "ZEBVERW.CFG", "SQUISH.CFG"};

// Wide enough for any realistic area number; a wider one only makes the output huge.
constexpr std::int32_t kPadWidthLimit = 100000;

std::string startDirectory;
bool showConsole = false;

bool InsideWorkDirectory(const std::string& path) {
    return path.find_first_of("/\\") == std::string::npos && path != "..";
}

// Inputs that are legal but would make the run slow or reach outside its directory: a padding
// of megabytes per area number, or a path to some other file (/dev/zero never ends, and the
// output must not land anywhere but the scratch directory).
bool WorthRunning(const tarnvex::Settings& settings) {
    const std::int64_t pad = settings.padWidth;
    for (const std::string& echolist : settings.echolistPaths) {
        if (!InsideWorkDirectory(echolist)) return false;
    }
    return pad <= kPadWidthLimit && pad >= -kPadWidthLimit &&
           InsideWorkDirectory(settings.areaListPath) &&
           InsideWorkDirectory(settings.areaControlPath) &&
           InsideWorkDirectory(settings.tosserConfigPath) &&
           InsideWorkDirectory(settings.systemControlPath) &&
           (settings.logPath.empty() || InsideWorkDirectory(settings.logPath));
}

// The name the operating system sees: a path ends at its first NUL byte there.
std::string SystemName(const std::string& path) {
    return path.c_str();
}

bool WriteFile(const std::string& path, std::string_view content) {
    std::ofstream file(path, std::ios::binary);
    file.write(content.data(), static_cast<std::streamsize>(content.size()));
    return static_cast<bool>(file);
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

struct Outcome {
    int status;  // the exit status main would return
    std::string console;
    std::string areaControl;  // empty when the file is missing
};

Outcome RunOnce(const std::string& areaControlName) {
    Outcome outcome;
    std::ostringstream console;
    try {
        outcome.status = tarnvex::Run({"tarnvex"}, console);
        TARNVEX_FUZZ_CHECK(outcome.status == 0);
        TARNVEX_FUZZ_CHECK(std::filesystem::is_regular_file(areaControlName));
    } catch (const tarnvex::FatalError& error) {
        outcome.status = static_cast<int>(error.code);
        // The inputs' own errors, and a `format` value that names no format.
        TARNVEX_FUZZ_CHECK((outcome.status >= 1 && outcome.status <= 6) || outcome.status == 11);
        console << "ERROR : " << outcome.status << '\n';
    }
    outcome.console = console.str();
    if (showConsole) std::fwrite(outcome.console.data(), 1, outcome.console.size(), stdout);
    if (std::filesystem::is_regular_file(areaControlName))
        outcome.areaControl = ReadFile(areaControlName);
    return outcome;
}

// Neither a complete nor a failed run may leave its temporary output file behind.
void CheckNoStrayFiles(const std::string& areaControlName, const std::string& logName) {
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        const std::string name = entry.path().filename().string();
        bool known = name == areaControlName || name == logName;
        for (const char* input : kFileNames)
            known = known || name == input;
        if (!known) std::fprintf(stderr, "stray file: %s\n", name.c_str());
        TARNVEX_FUZZ_CHECK(known);
    }
}

// SILT reads every keyword line of a Maximus 3 block whole: none longer than it reads, none
// with a character that ends a value, a line or the file for it.
void CheckMax3Lines(const std::string& areaControl) {
    std::size_t start = 0;
    while (start < areaControl.size()) {
        const std::size_t end = areaControl.find("\r\n", start);
        TARNVEX_FUZZ_CHECK(end != std::string::npos);
        const std::string_view line(areaControl.data() + start, end - start);
        if (line.rfind("        ", 0) == 0) {
            TARNVEX_FUZZ_CHECK(line.size() <= (line.rfind("        Path", 0) == 0 ? 118u : 119u));
            TARNVEX_FUZZ_CHECK(line.find_first_of(std::string_view(";%\0\x1a", 4)) ==
                               std::string_view::npos);
        }
        start = end + 2;
    }
}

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
    std::istringstream configStream{std::string(parts[0])};
    const tarnvex::Configuration configuration = tarnvex::ReadSettings(configStream).value;
    const tarnvex::Settings& settings = configuration.settings;
    if (!WorthRunning(settings)) return 0;

    char pattern[] = "/tmp/tarnvex-fuzz-XXXXXX";
    if (mkdtemp(pattern) == nullptr) std::abort();
    const std::string directory = pattern;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!WriteFile(directory + "/" + kFileNames[i], parts[i])) std::abort();
    }
    if (chdir(directory.c_str()) != 0) std::abort();

    const std::string areaControlName = SystemName(settings.areaControlPath);
    const std::string logName = SystemName(settings.logPath);
    const Outcome first = RunOnce(areaControlName);
    CheckNoStrayFiles(areaControlName, logName);
    if (first.status == 0 &&
        tarnvex::FindAreaFormat(settings.format) == &tarnvex::kMaximus3Format) {
        CheckMax3Lines(first.areaControl);
    }

    // A batch job runs the converter again and again over the same files; unless the output or
    // the log changed one of its own inputs, the next run must do exactly what this one did.
    bool inputsUnchanged = areaControlName != kFileNames[0] && logName != kFileNames[0];
    for (const std::string* input :
         {&settings.systemControlPath, &settings.areaListPath, &settings.tosserConfigPath}) {
        inputsUnchanged = inputsUnchanged && areaControlName != SystemName(*input) &&
                          logName != SystemName(*input);
    }
    if (inputsUnchanged) {
        const Outcome second = RunOnce(areaControlName);
        TARNVEX_FUZZ_CHECK(second.status == first.status);
        TARNVEX_FUZZ_CHECK(second.console == first.console);
        TARNVEX_FUZZ_CHECK(second.areaControl == first.areaControl);
        CheckNoStrayFiles(areaControlName, logName);
    }

    if (chdir(startDirectory.c_str()) != 0) std::abort();
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
    return 0;
}
