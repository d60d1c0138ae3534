/*
 * Finds where a path leads, opens the file there and appends through one handle, kNoFile marking
 * that none is open.
 */
#include "platform/append_file.h"

#include <utility>

#include "platform/files.h"
#include "platform/primitives.h"

namespace tarnvex {

AppendFile::~AppendFile() {
    Close();
}

Status AppendFile::Open(const std::string& path) {
    Close();
    path_ = FileSystemPath(path);
    FilePlace place;
    Status opened = ReachFile(path_, "open", place);
    if (opened) {
        path_ = PathIn(place, place.name);
        opened = OpenForAppending(place, file_);
    }
    ReleasePlace(place);
    return opened;
}

Status AppendFile::Write(std::string_view data) {
    if (file_ == kNoFile) return Status::Failure(path_, "write", "not open");
    return WriteAll(file_, data, path_);
}

Status AppendFile::Close() {
    if (file_ == kNoFile) return Status();
    // The handle is cleared before the close reports, so a failed close is not repeated by the
    // destructor.
    return CloseFile(std::exchange(file_, kNoFile), path_);
}

}  // namespace tarnvex
