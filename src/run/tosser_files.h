// The tosser's configuration, the fidoconfig or SQUISH.CFG with their includes, read before the
// area file and the log are opened, so that neither is ever one of their files.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bbsfiles/fidoconfig.h"
#include "bbsfiles/include_files.h"
#include "bbsfiles/tosser.h"
#include "common/status.h"
#include "config/settings.h"
#include "platform/files.h"
#include "run/setup.h"

namespace tarnvex {

// The files one read of the tosser's configuration opened, each stamped right before its open.
using FileStamps = std::vector<std::pair<std::string, FileStamp>>;

// The area manager may be writing a tosser file while the run reads it (the path unit starts
// the run at its first save): once a file changed under a read, a read is taken only after the
// files were quiet this long.
constexpr std::int64_t kQuietNanoseconds = 1000000000;
// How often the files are read before the run gives up on files that never hold still.
constexpr int kTosserReadAttempts = 5;

// What the stamps of one read say, from values alone: `changed` where a file is no longer what
// was opened, else how long to wait (0: none) until the newest write is kQuietNanoseconds old.
struct QuietCheck {
    bool changed = false;
    std::int64_t wait = 0;
};
QuietCheck CheckQuiet(const FileStamps& opened, const std::vector<FileStamp>& now,
                      std::int64_t clock);

// The clock the quiet read goes by; a test gives its own.
struct QuietClock {
    std::function<std::int64_t()> now;
    std::function<void(std::int64_t)> sleep;  // nanoseconds
};
QuietClock SystemQuietClock();

// Runs `read` (which stamps each file it opens into its argument) until its files held still:
// a read whose files are unchanged after it stands at once; where one changed, the files are
// read again, and that read stands once the newest write is kQuietNanoseconds old. False where
// they still changed at the last of kTosserReadAttempts.
bool ReadWhenQuiet(const std::function<void(FileStamps&)>& read, const QuietClock& clock);

// The Husky tosser's configuration, read before the area file and the log are opened, so that
// neither is ever one of its files; what it says waits for the first area that needs it.
struct FidoconfigRead {
    std::optional<FidoconfigResult> result;  // none without a `fidoconfig` key
    std::vector<std::string> files;          // every file it opened or tried to, includes too
    std::vector<Warning> notes;              // of files found with '/' for '\\'
};

// Opens the files a tosser's configuration names from the working directory, as the tossers
// do, a DOS path where '/' separates as FindWithSlashes finds it, and adds each name opened to
// `opened` and each such find to `notes`, and, where given, its stamp before the open to
// `stamps`; all three outlive the opener.
FileOpener InputOpener(std::vector<std::string>& opened, std::vector<Warning>& notes,
                       FileStamps* stamps = nullptr);

// How Husky reads its fidoconfig on this system: the name of the system, its path separator and
// the environment for its variables.
FidoconfigOptions FidoconfigOptionsHere();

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
    std::vector<Warning> notes;                   // of files found with '/' for '\\'
};

// Reads SQUISH.CFG as the run's tosser configuration, unless a fidoconfig takes its place; what
// failed waits for the first area, since a run without areas does not need the file.
SquishRead ReadSquishFile(const Settings& settings);

}  // namespace tarnvex
