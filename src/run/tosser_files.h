// The tosser's configuration, the fidoconfig or SQUISH.CFG with their includes, read before the
// area file and the log are opened, so that neither is ever one of their files.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bbsfiles/fidoconfig.h"
#include "bbsfiles/include_files.h"
#include "bbsfiles/tosser.h"
#include "common/status.h"
#include "config/settings.h"
#include "run/setup.h"

namespace tarnvex {

// The Husky tosser's configuration, read before the area file and the log are opened, so that
// neither is ever one of its files; what it says waits for the first area that needs it.
struct FidoconfigRead {
    std::optional<FidoconfigResult> result;  // none without a `fidoconfig` key
    std::vector<std::string> files;          // every file it opened or tried to, includes too
    std::vector<Warning> notes;              // of files found with '/' for '\\'
};

// Opens the files a tosser's configuration names from the working directory, as the tossers
// do, a DOS path where '/' separates as FindWithSlashes finds it, and adds each name opened to
// `opened` and each such find to `notes`, which outlive the opener.
FileOpener InputOpener(std::vector<std::string>& opened, std::vector<Warning>& notes);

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
