/*
 * Opens input files in binary mode, by the path up to its first NUL.
 */
#include "common/files.h"

#include <filesystem>
#include <system_error>

namespace tarnvex {

std::string FileSystemPath(const std::string& path) {
    return path.substr(0, path.find('\0'));
}

bool OpenInputFile(const std::string& path, std::ifstream& stream) {
    const std::string name = FileSystemPath(path);
    std::error_code error;
    // Some platforms open a directory like a file and fail only on reading.
    if (std::filesystem::is_directory(name, error)) return false;
    stream.open(name, std::ios::in | std::ios::binary);
    return stream.is_open();
}

}  // namespace tarnvex
