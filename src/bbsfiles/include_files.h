// What the tossers' readers share for the files a configuration pulls in: the opener the run
// gives them, so that no reader opens a file itself, and why a read with includes failed.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "common/warning.h"

namespace tarnvex {

// An opened file, or the system's reason why it could not be opened.
struct OpenedFile {
    std::unique_ptr<std::istream> stream;
    std::string reason;
};
// Opens a file by the path as the configuration names it; where a relative path leads (the
// tossers: from the working directory) is the opener's business.
using FileOpener = std::function<OpenedFile(const std::string& path)>;

enum class ReadLimit : std::uint8_t { BytesRead, FilesRead, ExpandedLine, Variables, Expanded };

// Why a configuration with its includes gives no areas.
struct IncludeError {
    enum class Kind : std::uint8_t {
        CannotOpen,  // `reason` is the opener's
        Loop,        // `file` includes itself, directly or through others
        TooDeep,     // `file` would nest includes deeper than the limit
        ReadFailed,
        OverLimit,  // `limit` was passed in `file` at `lineInFile`, or by including `file`
    };
    Kind kind = Kind::CannotOpen;
    std::string file;  // the file that failed, as the include names it
    std::string reason;
    std::string includedFrom;            // empty for the main file
    std::int64_t line = 0;               // of the `include` in `includedFrom`
    std::string includedBy = "include";  // the keyword of that line
    int readError = 0;  // ReadFailed: the errno of the read, 0 when the stream gave none
    // Loop and TooDeep: the files from the outermost that matters to `file`, each including the
    // next; a loop's first and last are the same.
    std::vector<std::string> chain;
    ReadLimit limit = ReadLimit::BytesRead;  // OverLimit: which, and its value
    std::uint64_t limitValue = 0;
    std::int64_t lineInFile = 0;  // OverLimit: the line of `file` that passed it; 0: the include
    // What the reader warned of before, which may explain the error, and the names of the files
    // read so far, which those warnings' file names point into.
    std::vector<Warning> warnings;
    std::deque<std::string> files;
};

}  // namespace tarnvex
