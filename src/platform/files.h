// Opening files by the paths the configuration names.
#pragma once

#include <fstream>
#include <string>

namespace tarnvex {

// A path as the file system sees it: cut at its first NUL byte, which no file name can hold.
std::string FileSystemPath(const std::string& path);

// Opens a file for reading in binary mode. A directory counts as a file that cannot be opened,
// on every platform alike.
bool OpenInputFile(const std::string& path, std::ifstream& stream);

}  // namespace tarnvex
