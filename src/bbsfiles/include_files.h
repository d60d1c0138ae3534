// The walk through the files a tosser's configuration pulls in, which both tossers' readers share:
// an include is the reader's own read of another file, in place, so that the loop test, the
// bounds, the chain of open files and the opener are here once. The run gives the opener, so
// that no reader opens a file itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/status.h"
#include "common/warning.h"

namespace tarnvex {

// An opened file, or the opener's status of the open that failed.
struct OpenedFile {
    std::unique_ptr<std::istream> stream;
    Status status;
};
// Opens a file by the path as the configuration names it; where a relative path leads (the
// tossers: from the working directory) is the opener's business.
using FileOpener = std::function<OpenedFile(const std::string& path)>;

enum class ReadLimit : std::uint8_t { BytesRead, FilesRead, ExpandedLine, Variables, Expanded };

// "more than 10000 files read through includes": the bound passed, with its value.
std::string LimitReason(ReadLimit limit, std::uint64_t value);

// Why a configuration with its includes gives no areas.
struct IncludeError {
    enum class Kind : std::uint8_t {
        CannotOpen,  // `status` is the opener's
        Loop,        // `file` includes itself, directly or through others
        TooDeep,     // `file` would nest includes deeper than the limit
        ReadFailed,  // `status` is the read's
        OverLimit,   // `limit` was passed in `file` at `lineInFile`, or by including `file`
    };
    Kind kind = Kind::CannotOpen;
    std::string file;  // the file that failed, as the include names it
    // What failed, made where it failed, and for an included file where the line that names it
    // is: the run's error line.
    Status status;
    std::string includedFrom;            // empty for the main file
    std::int64_t line = 0;               // of the `include` in `includedFrom`
    std::string includedBy = "include";  // the keyword of that line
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

// The bounds of a walk, far above any real configuration.
struct IncludeLimits {
    // Includes within includes beyond this are a loop in all but name; the Husky tosser stops
    // there. 64 within each other are read, the 65th fails.
    std::size_t depth = 64;
    // Files opened in all, an include counted as often as it is read: includes that double at
    // every level would otherwise take hours.
    std::uint32_t files = 10000;
};

// One walk of one read. A reader reads a file through a callable `read(stream, file)`, `file`
// the number of its name in the reader's list; false from it ends the walk, with its error set
// where it failed (Fail).
class IncludeWalk {
  public:
    // `files` is the reader's list of the files read, by the names their lines give them, to
    // which each file the walk opens is added; a deque, so that views of the names stay valid.
    IncludeWalk(const FileOpener& opener, IncludeLimits limits, std::deque<std::string>& files)
        : opener_(opener), limits_(limits), files_(files) {}

    // Reads the main file `name` from `stream`, which the caller opened; it counts as no file
    // opened.
    template <typename Read>
    bool ReadMain(std::istream& stream, std::string name, Read read) {
        files_.push_back(std::move(name));
        open_.push_back(OpenFile{0, 0, {}});
        if (!read(stream, 0)) return false;
        open_.pop_back();
        return true;
    }

    // Opens `name`, which line `line` of the file being read names by the keyword `by`, and reads
    // it where that line stands; with no file being read, `name` is the main file.
    template <typename Read>
    bool Include(const std::string& name, std::int64_t line, std::string_view by, Read read) {
        return ReadOpened(Enter(name, line, by, true), read);
    }

    // Opens `name`, which line `line` of the file number `from` names by `by` to be read after
    // all of it (Squish's AREAS.BBS): nothing includes it, so it makes no loop.
    template <typename Read>
    bool ReadAfter(std::uint32_t from, const std::string& name, std::int64_t line,
                   std::string_view by, Read read) {
        open_.assign(1, OpenFile{from, 0, {}});
        return ReadOpened(Enter(name, line, by, false), read);
    }

    // Whether `name` is a file being read, which an include of it makes a loop.
    bool IsOpen(std::string_view name) const;

    // Ends the walk with `error` (its kind and status set, and what else its kind says) in the
    // file being read, named where the open files say. False, for the callers to return.
    bool Fail(IncludeError error);

    // The number of the file being read.
    std::uint32_t Current() const { return open_.back().file; }

    // Why the walk ended early; none while it has not.
    std::optional<IncludeError>& Error() { return error_; }

  private:
    struct OpenFile {
        std::uint32_t file;
        std::int64_t includedAt;  // the line of the include in the file before; 0 for the main
        std::string_view by;      // the keyword of that line
    };

    // The stream of `name`, now the file being read; none when it cannot be read, with the
    // error set.
    std::unique_ptr<std::istream> Enter(const std::string& name, std::int64_t line,
                                        std::string_view by, bool loopTest);
    // Ends the walk with `error` about `name`, which line `line` of the file being read names.
    bool FailToEnter(IncludeError error, const std::string& name, std::int64_t line,
                     std::string_view by);
    bool Failed(IncludeError error);

    template <typename Read>
    bool ReadOpened(const std::unique_ptr<std::istream>& stream, Read& read) {
        if (!stream || !read(*stream, Current())) return false;
        open_.pop_back();
        return true;
    }

    const FileOpener& opener_;
    IncludeLimits limits_;
    std::deque<std::string>& files_;
    std::vector<OpenFile> open_;
    std::uint32_t filesOpened_ = 0;
    std::optional<IncludeError> error_;
};

}  // namespace tarnvex
