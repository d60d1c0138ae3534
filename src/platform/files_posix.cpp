/*
 * Answers through POSIX calls what a path names and which names a folder holds, and reads inputs
 * without waiting for ever. OpenForReading opens without blocking and reports in `waits` whether
 * the data may be slow to come; the caller passes that flag back to ReadInput, which then polls
 * against a deadline before it reads. Both report a failure as -1 with errno set, while the
 * queries by path give an empty result. Listings are whole and sorted, or empty.
 */
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "platform/files.h"
#include "platform/primitives.h"

namespace tarnvex {
namespace {

// Leaves bytes outside A to Z alone, whatever the locale, so accented letters must match exactly.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

bool EqualButCase(std::string_view a, std::string_view b) {
    // The sizes come first: std::equal is given no end for b and would read past a shorter one.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerAscii(x) == LowerAscii(y);
           });
}

bool IsRegularFile(const std::string& name) {
    struct stat status {};
    return stat(name.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

bool IsDirectory(const std::string& name) {
    struct stat status {};
    return stat(name.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

Status CheckCreationIn(const std::string& folder, const std::string& target) {
    // The effective user's rights, as an open would use them.
    if (faccessat(AT_FDCWD, folder.empty() ? "." : folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0)
        return Status();
    return ErrnoFailure(target, "create", errno);
}

int OpenForReading(const std::string& name, bool& waits) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer, which may never come.
    const int descriptor = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return -1;
    struct stat status {};
    // Asked of the descriptor, so the answer holds for the file opened even if the path names
    // another by now.
    if (fstat(descriptor, &status) != 0) {
        const int error = errno;
        close(descriptor);
        errno = error;
        return -1;
    }
    waits = S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode);
    return descriptor;
}

std::int64_t ReadInput(int descriptor, char* data, std::size_t size, bool waits,
                       int waitMilliseconds) {
    using Clock = std::chrono::steady_clock;
    // One deadline for the whole call: after a signal at 4000 of 10000 ms, the next poll waits
    // 6000 at most. Each call starts a new one.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(waitMilliseconds);
    for (;;) {
        if (waits) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            pollfd wanted{descriptor, POLLIN, 0};
            // A negative timeout would make poll wait without end, so a deadline already past
            // counts as silence. A writer that closes its end also wakes the poll, and the read
            // then returns 0, the end of the input.
            const int ready =
                left.count() > 0 ? poll(&wanted, 1, static_cast<int>(left.count())) : 0;
            if (ready < 0 && errno == EINTR) continue;
            if (ready < 0) return -1;
            if (ready == 0) {
                errno = kInputSilent;
                return -1;
            }
        }
        const ssize_t count = read(descriptor, data, size);
        if (count >= 0) return count;
        // Ready to poll is not always ready to read; the deadline stays.
        if (errno == EINTR || (waits && (errno == EAGAIN || errno == EWOULDBLOCK))) continue;
        return -1;
    }
}

void CloseInput(int descriptor) {
    close(descriptor);
}

std::int64_t SeekInput(int descriptor, std::int64_t offset, int whence) {
    return lseek(descriptor, static_cast<off_t>(offset), whence);
}

// Compares exact bytes, so ECHOS.CTL and echos.ctl count as two names.
bool NamesMatch(std::string_view a, std::string_view b) {
    return a == b;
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
    // in/Echos.ctl splits into in/ and Echos.ctl; a path that ends in a slash leaves base empty.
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
        // readdir returns null both at the end and on an error, and only errno tells them apart;
        // IsDirectory below may have set it.
        errno = 0;
        const dirent* entry = readdir(folder);
        if (entry == nullptr) {
            // A folder read in part could hide a second candidate.
            complete = errno == 0;
            break;
        }
        if (!EqualButCase(entry->d_name, base)) continue;
        std::string candidate = prefix + entry->d_name;
        // Some file systems give no type, and a link's type says nothing of its target; both need
        // a stat.
        const bool known = entry->d_type != DT_UNKNOWN && entry->d_type != DT_LNK;
        if (known ? entry->d_type == DT_DIR : IsDirectory(candidate)) continue;
        found.push_back(std::move(candidate));
    }
    closedir(folder);
    if (!complete) return {};
    std::sort(found.begin(), found.end());
    return found;
}

FileStamp StampFile(const std::string& path) {
    FileStamp stamp;
    struct stat status {};
    if (stat(FileSystemPath(path).c_str(), &status) != 0) return stamp;
    stamp.exists = true;
    stamp.id = FileId{static_cast<std::uint64_t>(status.st_dev),
                      static_cast<std::uint64_t>(status.st_ino), S_ISREG(status.st_mode)};
    stamp.size = static_cast<std::uint64_t>(status.st_size);
    stamp.modified = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 +
                     static_cast<std::int64_t>(status.st_mtim.tv_nsec);
    return stamp;
}

std::vector<std::string> FilesInFolder(const std::string& folder) {
    const std::string name = FileSystemPath(folder);
    DIR* opened = opendir(name.empty() ? "." : name.c_str());
    if (opened == nullptr) return {};
    // Entries come without their folder, which a stat of them needs: in becomes in/, while an
    // empty name stays relative to the working directory.
    const std::string prefix = name.empty() || name.back() == '/' ? name : name + '/';
    std::vector<std::string> found;
    bool complete = true;
    for (;;) {
        errno = 0;
        const dirent* entry = readdir(opened);
        if (entry == nullptr) {
            complete = errno == 0;
            break;
        }
        const bool known = entry->d_type != DT_UNKNOWN && entry->d_type != DT_LNK;
        // Regular files alone pass, links to them included; . and .. drop out as directories.
        if (known ? entry->d_type != DT_REG : !IsRegularFile(prefix + entry->d_name)) continue;
        found.emplace_back(entry->d_name);
    }
    closedir(opened);
    if (!complete) return {};
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace tarnvex
