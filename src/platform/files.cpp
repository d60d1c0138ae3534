#include "platform/files.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace tarnvex {
namespace {

// Asked through the same narrow calls that open the files, so that a name in the system's code
// page is looked up as the very bytes the configuration holds.
bool IsDirectory(const std::string& name) {
#ifdef _WIN32
    const DWORD attributes = GetFileAttributesA(name.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
#else
    struct stat status {};
    return stat(name.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
#endif
}

}  // namespace

std::string FileSystemPath(const std::string& path) {
    return path.substr(0, path.find('\0'));
}

bool OpenInputFile(const std::string& path, std::ifstream& stream) {
    const std::string name = FileSystemPath(path);
    if (IsDirectory(name)) return false;
    stream.open(name, std::ios::in | std::ios::binary);
    return stream.is_open();
}

}  // namespace tarnvex
