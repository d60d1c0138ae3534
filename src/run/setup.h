// What the run reads and settles before its first area: the configuration, MAX.CTL or NG's files
// in its place (run/ng_system_files.h), the format, the log's levels and path. Also where the
// run's news goes, which the area loop shares, and how it fails. The area file's checks are
// run/area_file.h, the tosser's files run/tosser_files.h, the inputs run/inputs.h.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "bbsfiles/system_control.h"
#include "common/console.h"
#include "common/status.h"
#include "common/warning.h"
#include "config/settings.h"
#include "formats/area_format.h"
#include "formats/read_back.h"
#include "platform/files.h"
#include "report/console_lines.h"
#include "report/run_log.h"
#include "report/run_report.h"
#include "run/fatal_error.h"

namespace tarnvex {

// Opens `path` and hands it to `read`, whose result it returns: nothing when the file cannot be
// opened. `status` says what failed: the open, or a read before the end, which leaves the result
// with what came before it.
template <typename Reader>
auto ReadInputFile(const std::string& path, Reader read, Status& status) {
    std::optional<decltype(read(std::declval<std::istream&>()))> result;
    InputFile stream;
    status = OpenInputFile(path, stream);
    if (!status) return result;
    result.emplace(read(stream));
    status = result->status;
    return result;
}

// A whole file for ReadInputFile, as ReadBack reads it.
ReadResult<ReadBackFile> ReadWhole(std::istream& stream);

// The run cannot go on: the log hears it, with what failed and why, before main does.
[[noreturn]] void Fail(RunReport& report, ErrorCode code, Status cause);
// The same for an error that says more than its code.
[[noreturn]] void Fail(RunReport& report, FatalError error);

// The warning's console line, with file and line first where it names its place.
void ShowWarning(Console& console, const Warning& warning);

// Where the run's news goes: the log hears every warning, the console each as it comes, or once
// per kind after the areas where it is said of area after area; the counts say at the end what
// the run did.
struct Reporter {
    Console& console;
    RunReport& report;
    RunCounts counts;
    std::int64_t warnings = 0;
    // What would be a console line for most areas waits for the end of the areas, counted.
    CountedAreaWarnings counted{};

    // A run that reads the area file again (someone saved it meanwhile) says on the console
    // only what it has not said yet: no progress, and no warning of the same words and place
    // once more. The log hears every attempt whole.
    bool again = false;
    std::unordered_set<std::size_t> shown{};  // hashes of the warnings' console lines

    void Warn(const Warning& warning) {
        if (!counted.Count(warning)) ShowOnConsole(warning);
        report.Warn(warning);
    }

    // For the warnings that come before the log is open.
    void ShowOnConsole(const Warning& warning);

    void Progress(std::string_view tag) {
        if (!again) console.Progress(tag);
    }
};

// Everything read before the first area; read-only from then on.
struct Setup {
    Configuration configuration;  // with the system name and the default origin text filled in
    AddressList addresses;
    AddressOrigin addressOrigin;
};

// The configuration file alone, found in another case as FindInAnotherCase finds it: its errors
// come before there is a log to tell them, and so do the notes and the warnings of what it read
// before a failed read. The banner, where `banner`, comes first, in the language it chose.
Setup ReadConfiguration(const std::string& configPath, Console& console,
                        std::vector<Warning>& notes, bool banner);

// The system control file completes the setup: the addresses, the system name and with it the
// default origin text. Warns of what it read otherwise than meant, and of rules that name an
// address number it does not have.
// With `maximusng`, NG's TOML files stand in for it; a file that cannot be read or that NG
// would not load is error 5, naming it.
void ReadSystemControlFile(Setup& setup, const AreaFormat& format, Reporter& reporter);

// The origin texts, and for NG the divisions' keys and names, in the BBS's code page, where they
// came in UTF-8; characters the code page lacks are a warning, at the configuration's line or,
// for the default text, the name of the file that holds the system's name. A division key's '.'
// becomes '_', said.
void ConvertOriginTexts(Setup& setup, const AreaFormat& format, Reporter& reporter);

// The format the configuration chooses; null where a `format` value names none, with
// `unknown` saying which.
const AreaFormat* ChooseFormat(const Configuration& configuration, Status& unknown);

// The levels the log keeps; `loglevel` characters no level has are a warning.
LogLevels ChooseLogLevels(const Settings& settings, std::vector<Warning>& warnings);

// The log's path, or none when the log would write over a file the run reads or writes.
std::string ChooseLogPath(const Settings& settings, const std::vector<std::string>& fidoconfigFiles,
                          const std::vector<std::string>& squishFiles,
                          std::vector<Warning>& warnings);

// Where `separator` is '/', a path of the configuration with a drive letter or a backslash is
// a warning: the system takes all of it for one file name.
void CheckPathForms(const Configuration& configuration, char separator,
                    std::vector<Warning>& warnings);

}  // namespace tarnvex
