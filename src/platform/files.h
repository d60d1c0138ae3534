// Opening files by the paths the configuration names.
#pragma once

#include <fstream>
#include <string>
#include <string_view>

#include "platform/status.h"

namespace tarnvex {

// The reason given for a directory where a file is wanted, on every platform alike.
constexpr std::string_view kIsADirectory = "Is a directory";

// A path as the file system sees it: cut at its first NUL byte, which no file name can hold.
std::string FileSystemPath(const std::string& path);

// Opens a file for reading in binary mode. A directory counts as a file that cannot be opened,
// on every platform alike. A failure is the step "open" on `path`.
Status OpenInputFile(const std::string& path, std::ifstream& stream);

// The failure of a read from the input file `path`, with `error` the errno value taken right
// after the failed read (std::ifstream leaves the read's there).
Status ReadFailure(const std::string& path, int error);

}  // namespace tarnvex
