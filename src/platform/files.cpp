#include "platform/files.h"

#include <cerrno>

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
    if (!stream.is_open()) return ErrnoFailure(name, "open", errno);
    return Status();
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
