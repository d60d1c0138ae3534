// Opening files by the paths the configuration names.
#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/status.h"

namespace tarnvex {

// The reason given for a directory where a file is wanted, on every platform alike.
constexpr std::string_view kIsADirectory = "Is a directory";

// A path as the file system sees it: cut at its first NUL byte, which no file name can hold.
std::string FileSystemPath(const std::string& path);

// Opens a file for reading in binary mode. A directory counts as a file that cannot be opened,
// on every platform alike. A failure is the step "open" on `path`; a missing file's reason names
// the files that have its name in another case.
Status OpenInputFile(const std::string& path, std::ifstream& stream);

// The failure of a read from the input file `path`, with `error` the errno value taken right
// after the failed read (std::ifstream leaves the read's there).
Status ReadFailure(const std::string& path, int error);

// Where `path` names nothing, the files in its folder whose names differ from its last part in
// the case of ASCII letters alone, as paths in that folder, sorted; a BBS's files may come from a
// system that ignores case. None where the file system ignores case itself (Windows), where
// `path` names something or where the folder cannot be read to its end.
std::vector<std::string> FilesInAnotherCase(const std::string& path);

// Which file a path names, links followed: the same under every name of the file, hard links
// and symbolic links alike, so that a run can tell that two names are one file.
struct FileId {
    std::uint64_t device = 0;  // the device (POSIX), the volume's serial number (Windows)
    std::uint64_t index = 0;   // the inode (POSIX), the file index (Windows)
    bool regular = false;      // a regular file; not a directory, a device or a pipe
};

// Compares device and index alone.
bool operator==(const FileId& a, const FileId& b);
bool operator!=(const FileId& a, const FileId& b);

// The identity of what `path` names; none when it names nothing or the system gives it none
// (a device on Windows).
std::optional<FileId> IdentifyFile(const std::string& path);

// True when both paths name one existing file. A device such as /dev/null is one file too: a
// caller that does not mind it checks FileId::regular.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace tarnvex
