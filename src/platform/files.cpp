#include "platform/files.h"

#include <cerrno>
#include <utility>

#include "platform/primitives.h"

namespace tarnvex {

std::string FileSystemPath(const std::string& path) {
    return path.substr(0, path.find('\0'));
}

Status OpenInputFile(const std::string& path, std::ifstream& stream) {
    const std::string name = FileSystemPath(path);
    if (IsDirectory(name)) return Status::Failure(name, "open", std::string(kIsADirectory));
    errno = 0;
    stream.open(name, std::ios::in | std::ios::binary);
    if (stream.is_open()) return Status();
    const int error = errno;
    Status status = ErrnoFailure(name, "open", error);
    if (error != ENOENT) return status;
    // The run reads a file in another case only where it is the one; otherwise the sysop
    // chooses, and needs to see the names.
    const std::vector<std::string> others = FilesInAnotherCase(name);
    if (others.empty()) return status;
    std::string reason = status.Reason() + " (in another case: ";
    for (std::size_t i = 0; i < others.size(); ++i) {
        if (i > 0) reason += ", ";
        reason += others[i];
    }
    reason += ')';
    return Status::Failure(name, "open", std::move(reason));
}

bool operator==(const FileId& a, const FileId& b) {
    return a.device == b.device && a.index == b.index;
}

bool operator!=(const FileId& a, const FileId& b) {
    return !(a == b);
}

bool SameFile(const std::string& a, const std::string& b) {
    const std::optional<FileId> first = IdentifyFile(a);
    const std::optional<FileId> second = first ? IdentifyFile(b) : std::nullopt;
    return second && *first == *second;
}

Status ReadFailure(const std::string& path, int error) {
    return ErrnoFailure(path, "read", error);
}

}  // namespace tarnvex
