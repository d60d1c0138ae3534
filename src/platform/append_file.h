// Appending to a file that others may share, such as a log: it gets the output file's checks on
// the way there, but no temporary file, since what is appended never damages what was there.
#pragma once

#include <string>
#include <string_view>

#include "common/status.h"
#include "platform/primitives.h"

namespace tarnvex {

class AppendFile {
  public:
    AppendFile() = default;
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;
    ~AppendFile();

    // Opens `path` for appending, creating it with the permissions a new file gets (0666 less
    // the umask on POSIX). Links are followed as OutputFile::Open follows them, with the same
    // refusals; only a regular file or the null device is opened, and nothing waits for a reader.
    Status Open(const std::string& path);

    // Appends `data` at the end of the file, wherever other writers have left it.
    Status Write(std::string_view data);

    // Nothing to do when the file is not open.
    Status Close();

  private:
    std::string path_;  // links resolved
    NativeFile file_ = kNoFile;
};

}  // namespace tarnvex
