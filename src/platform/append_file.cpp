/*
 * Holds one file open for appending and leaves the work to the platform helpers, under the
 * link-resolved path.
 */
#include "platform/append_file.h"

#include <utility>

#include "platform/files.h"

namespace tarnvex {

AppendFile::~AppendFile() {
    Close();
}

Status AppendFile::Open(const std::string& path) {
    Close();
    path_ = FileSystemPath(path);
    if (Status resolved = ResolveLinks(path_); !resolved) return resolved;
    return OpenForAppending(path_, file_);
}

Status AppendFile::Write(std::string_view data) {
    if (file_ == kNoFile) return Status::Failure(path_, "write", "not open");
    return WriteAll(file_, data, path_);
}

Status AppendFile::Close() {
    if (file_ == kNoFile) return Status();
    // The member is emptied even if closing fails, so the destructor does not close the handle
    // twice.
    return CloseFile(std::exchange(file_, kNoFile), path_);
}

}  // namespace tarnvex
