#include <sys/stat.h>

#include "platform/files.h"
#include "platform/primitives.h"

namespace tarnvex {

bool IsDirectory(const std::string& name) {
    struct stat status {};
    return stat(name.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::optional<FileId> IdentifyFile(const std::string& path) {
    struct stat status {};
    if (stat(FileSystemPath(path).c_str(), &status) != 0) return std::nullopt;
    return FileId{static_cast<std::uint64_t>(status.st_dev),
                  static_cast<std::uint64_t>(status.st_ino), S_ISREG(status.st_mode)};
}

}  // namespace tarnvex
