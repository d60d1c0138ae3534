// What the run reads and settles before its first area: the configuration, MAX.CTL, the
// fidoconfig, the format, the log's levels and path, and the files the output must never take the
// place of. Also where the run's news goes, which the area loop shares.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "areas/area_format.h"
#include "areas/read_back.h"
#include "bbsfiles/fidoconfig.h"
#include "bbsfiles/system_control.h"
#include "bbsfiles/tosser.h"
#include "common/console.h"
#include "common/text.h"
#include "common/warning.h"
#include "config/settings.h"
#include "platform/files.h"
#include "report/console_lines.h"
#include "report/log_lines.h"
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
    if (result->readError) status = ReadFailure(path, *result->readError);
    return result;
}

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

    void Warn(const Warning& warning) {
        if (!counted.Count(warning)) ShowOnConsole(warning);
        report.Warn(warning);
    }

    // For the warnings that come before the log is open.
    void ShowOnConsole(const Warning& warning) {
        ++warnings;
        ShowWarning(console, warning);
    }
};

// Everything read before the first area; read-only from then on.
struct Setup {
    Configuration configuration;  // with the system name and the default origin text filled in
    AddressList addresses;
    AddressOrigin addressOrigin;
};

// Where the file `path` names does not exist and exactly one file of its folder has its name in
// another case, `path` becomes that one's, with a note naming both.
void FindInAnotherCase(std::string& path, std::vector<Warning>& notes);

// The configuration file alone, found in another case as FindInAnotherCase finds it: its errors
// come before there is a log to tell them, and so do the notes and the warnings of what it read
// before a failed read.
Setup ReadConfiguration(const std::string& configPath, Console& console,
                        std::vector<Warning>& notes);

// FindInAnotherCase for every input the settings name, before anything compares them or opens
// one. The area file keeps its name: a missing one beside one in another case is a warning.
void FindFilesInAnotherCase(Settings& settings, std::vector<Warning>& notes);

// With `maximusng`: the paths of NG's system files below its folder, and with `format maxng`
// and no `echoctl` its area file as the one to write.
void ChooseNgPaths(Configuration& configuration);

// The system control file completes the setup: the addresses, the system name and with it the
// default origin text. Warns of what it read otherwise than meant, and of rules that name an
// address number it does not have.
// With `maximusng`, NG's TOML files stand in for it; a file that cannot be read or that NG
// would not load is error 5, naming it.
void ReadSystemControlFile(Setup& setup, Reporter& reporter);

// The file a merging format replaces, read whole and split into its parts; a missing file is
// an empty one. A file whose parts cannot be told apart is error 3: the old file stays.
struct MergeFile {
    ReadBackFile bytes;
    ReadBackFile recordBytes;  // the record of the tables this program wrote into it
    OldAreaFile old;
};
std::unique_ptr<MergeFile> ReadMergeFile(const Settings& settings, const AreaFormat& format,
                                         Reporter& reporter);

// The origin texts, and for NG the divisions' keys and names, in the BBS's code page, where they
// came in UTF-8; characters the code page lacks are a warning, at the configuration's line or,
// for the default text, the name of the file that holds the system's name. A division key's '.'
// becomes '_', said.
void ConvertOriginTexts(Setup& setup, Reporter& reporter);

// The Husky tosser's configuration, read before the area file and the log are opened, so that
// neither is ever one of its files; what it says waits for the first area that needs it.
struct FidoconfigRead {
    std::optional<FidoconfigResult> result;  // none without a `fidoconfig` key
    std::vector<std::string> files;          // every file it opened or tried to, includes too
};

// Opens the files a tosser's configuration names from the working directory, as the tossers
// do, and adds each name to `opened`, which outlives the opener.
FileOpener InputOpener(std::vector<std::string>& opened);

// What failed in a read with includes, for the error line: the file, the step and the reason,
// and for an included file where the line that names it is.
Status IncludeFailure(const IncludeError& error);

// Reads the fidoconfig as the tosser reads it, its includes opened from the working directory.
FidoconfigRead ReadFidoconfigFile(const Settings& settings);

// The fidoconfig read before, its warnings told; error 4 naming the file that failed.
Fidoconfig TakeFidoconfig(FidoconfigRead& read, Reporter& reporter);

// The tosser configuration SQUISH.CFG, read with its includes and its AREAS.BBS before the log is
// opened, so that the log is never one of them; none with a fidoconfig, which is the tosser then.
struct SquishRead {
    std::optional<ReadResult<TosserIndex>> read;  // none when SQUISH.CFG could not be opened
    Status status;                                // what failed: the open, or a read
    std::vector<std::string> files;               // every file it includes, its AREAS.BBS
};

// Reads SQUISH.CFG as the run's tosser configuration, unless a fidoconfig takes its place; what
// failed waits for the first area, since a run without areas does not need the file.
SquishRead ReadSquishFile(const Settings& settings);

// The files the run reads, by the names TARNVEX.CFG gives their keys.
struct NamedInput {
    std::string_view key;
    const std::string& path;
};

// Every file a key names, read in this run or not, and the fidoconfig's includes.
std::vector<NamedInput> Inputs(const Settings& settings,
                               const std::vector<std::string>& fidoconfigFiles);

// The input that writing `path` would write over, if any: the same regular file, also through
// links, or while neither exists yet the same name.
const NamedInput* InputAt(const std::vector<NamedInput>& inputs, const std::string& path);

// Whether the area control file a run would replace holds blocks of either format; a missing
// file, one that is no regular file or cannot be read holds none.
bool AreaControlHoldsBlocks(const std::string& path);

// Ends the run with the old area control file kept, status 8: the console hears `why` (the
// reasons areas were left out) first, the log and standard error `reason`; `message` replaces
// the error line's own where given.
[[noreturn]] void KeepOldAreaControlFile(Reporter& reporter, const Settings& settings,
                                         std::string why, std::string reason,
                                         std::string_view message = {});

// The area control file a run replaces, opened for the change report; or why there is nothing
// to compare: missing, no regular file, not to be opened.
struct OldAreaControl {
    std::unique_ptr<std::istream> stream;
    std::string problem;
    bool unreadable = false;  // it is there, a regular file, and cannot be opened
};
OldAreaControl OpenOldAreaControlFile(const std::string& path);

// With `format maxng` and `maximusng` NG's own levels decide which access is unknown: the
// configuration's warnings against Maximus's privileges go, ReadSystemControlFile says its own.
void LeaveAccessToNg(const Settings& settings, std::vector<Warning>& warnings);

// The format the configuration chooses; a value that names none is a warning each, and max2.
const AreaFormat& ChooseFormat(const Configuration& configuration, std::vector<Warning>& warnings);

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
