#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "platform/files.h"
#include "platform/primitives.h"

namespace tarnvex {
namespace {

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

bool EqualButCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerAscii(x) == LowerAscii(y);
           });
}

}  // namespace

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

std::vector<std::string> FilesInAnotherCase(const std::string& path) {
    const std::string name = FileSystemPath(path);
    struct stat status {};
    // A dangling link is a name too: the run then fails on it, as it would without this.
    if (lstat(name.c_str(), &status) == 0 || errno != ENOENT) return {};
    const std::size_t slash = name.rfind('/');
    const std::string prefix =
        slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
    const std::string base = name.substr(prefix.size());
    if (base.empty() || base == "." || base == "..") return {};
    DIR* folder = opendir(prefix.empty() ? "." : prefix.c_str());
    if (folder == nullptr) return {};
    std::vector<std::string> found;
    bool complete = true;
    for (;;) {
        errno = 0;
        const dirent* entry = readdir(folder);
        if (entry == nullptr) {
            // A folder read in part could hide a second candidate.
            complete = errno == 0;
            break;
        }
        if (!EqualButCase(entry->d_name, base)) continue;
        std::string candidate = prefix + entry->d_name;
        const bool known = entry->d_type != DT_UNKNOWN && entry->d_type != DT_LNK;
        if (known ? entry->d_type == DT_DIR : IsDirectory(candidate)) continue;
        found.push_back(std::move(candidate));
    }
    closedir(folder);
    if (!complete) return {};
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace tarnvex
