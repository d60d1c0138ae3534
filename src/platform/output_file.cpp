#include "platform/output_file.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <random>
#include <utility>

#include "platform/files.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tarnvex {
namespace {

constexpr std::string_view kTemporaryInfix = ".tmp";
constexpr std::size_t kTemporaryDigits = 6;
constexpr int kTemporaryAttempts = 16;

#ifdef _WIN32
constexpr std::string_view kSeparators = "\\/:";
#else
constexpr std::string_view kSeparators = "/";
#endif

// The directory part of `path` with its separator, empty for a bare name.
std::string DirectoryPrefix(const std::string& path) {
    const std::size_t separator = path.find_last_of(kSeparators);
    return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

// True for `<base>.tmp` and one to six digits: the names this program gives its temporary
// files (older versions left out leading zeros).
bool IsTemporaryName(std::string_view name, std::string_view base) {
    if (name.size() <= base.size() + kTemporaryInfix.size() ||
        name.substr(0, base.size()) != base ||
        name.substr(base.size(), kTemporaryInfix.size()) != kTemporaryInfix)
        return false;
    const std::string_view digits = name.substr(base.size() + kTemporaryInfix.size());
    if (digits.size() > kTemporaryDigits) return false;
    for (const char c : digits)
        if (c < '0' || c > '9') return false;
    return true;
}

// Candidate names for the temporary file; they only need to be unlikely to be taken, since
// taking one is exclusive anyway.
class TemporaryNames {
  public:
    explicit TemporaryNames(std::string target)
        : target_(std::move(target)),
          random_(static_cast<std::uint64_t>(
              std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

    std::string Next() {
        std::string digits = std::to_string(random_() % 1000000);
        digits.insert(0, kTemporaryDigits - digits.size(), '0');
        return target_ + std::string(kTemporaryInfix) + digits;
    }

  private:
    std::string target_;
    std::mt19937_64 random_;
};

#ifdef _WIN32

HANDLE AsHandle(void* handle) {
    return static_cast<HANDLE>(handle);
}

// Wine's replace call takes only full paths; the system's own takes either.
std::string FullPath(const std::string& path) {
    std::string full(MAX_PATH, '\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        const DWORD length =
            GetFullPathNameA(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0) return path;
        if (length < full.size()) {
            full.resize(length);
            return full;
        }
        full.assign(length, '\0');
    }
    return path;
}

// A run that is still writing holds its temporary file open without sharing, so only files
// that nobody holds can be opened for deletion here.
void RemoveStrayTemporaries(const std::string& target) {
    const std::string prefix = DirectoryPrefix(target);
    const std::string base = target.substr(prefix.size());
    WIN32_FIND_DATAA found;
    const HANDLE search =
        FindFirstFileA((target + std::string(kTemporaryInfix) + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ||
            !IsTemporaryName(found.cFileName, base))
            continue;
        const HANDLE stray = CreateFileA((prefix + found.cFileName).c_str(), DELETE, 0, nullptr,
                                         OPEN_EXISTING, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (stray != INVALID_HANDLE_VALUE) CloseHandle(stray);
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

#else

constexpr int kMaxLinks = 40;  // what the kernel follows before it gives up
constexpr std::size_t kMaxLinkText = 4096;

// Follows symbolic links as an open would, including a last one that names no file yet, so
// that a dangling link gets the file it names and stays a link.
bool ResolveLinks(std::string& path) {
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        struct stat status {};
        if (lstat(path.c_str(), &status) != 0) return errno == ENOENT;
        if (!S_ISLNK(status.st_mode)) return true;
        std::string link(kMaxLinkText, '\0');
        const ssize_t length = readlink(path.c_str(), link.data(), link.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= link.size()) return false;
        link.resize(static_cast<std::size_t>(length));
        if (link[0] != '/') link.insert(0, DirectoryPrefix(path));
        path = std::move(link);
    }
    return false;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// True when `fd` holds the lock on the file that `name` still names. A run that is writing
// holds the lock on its temporary file, and whoever removes a stray one holds it while doing so.
bool HoldsLockOn(int fd, const std::string& name) {
    struct stat held {};
    struct stat named {};
    return flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &held) == 0 &&
           lstat(name.c_str(), &named) == 0 && SameFile(held, named);
}

enum class Claim { Held, Lost, Failed };

// Locks a freshly created temporary file. A run removing stray files may have taken and removed
// it in the moment before (Lost); the name is then left alone.
Claim ClaimTemporary(int fd, const std::string& name) {
    // Where the file system has no locks, no other run can take this file's lock either.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return Claim::Lost;
    struct stat held {};
    struct stat named {};
    if (fstat(fd, &held) != 0) return Claim::Failed;
    if (stat(name.c_str(), &named) != 0) return errno == ENOENT ? Claim::Lost : Claim::Failed;
    return SameFile(held, named) ? Claim::Held : Claim::Lost;
}

void RemoveStrayTemporaries(const std::string& target) {
    const std::string prefix = DirectoryPrefix(target);
    const std::string base = target.substr(prefix.size());
    DIR* directory = opendir(prefix.empty() ? "." : prefix.c_str());
    if (directory == nullptr) return;
    while (const dirent* entry = readdir(directory)) {
        if (!IsTemporaryName(entry->d_name, base)) continue;
        const std::string name = prefix + entry->d_name;
        const int fd = open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat status {};
        if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && HoldsLockOn(fd, name))
            unlink(name.c_str());
        close(fd);
    }
    closedir(directory);
}

// Makes the rename itself durable; where a directory cannot be synced there is nothing to do.
void SyncDirectoryOf(const std::string& file) {
    const std::string prefix = DirectoryPrefix(file);
    const int fd = open(prefix.empty() ? "." : prefix.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

#endif

}  // namespace

OutputFile::~OutputFile() {
    Abandon();
}

#ifdef _WIN32

bool OutputFile::Open(const std::string& path) {
    target_ = FileSystemPath(path);
    const DWORD attributes = GetFileAttributesA(target_.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return false;
    // Devices such as NUL are written directly; they cannot be replaced.
    const HANDLE existing =
        CreateFileA(target_.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (existing != INVALID_HANDLE_VALUE) {
        if (GetFileType(existing) != FILE_TYPE_DISK) {
            handle_ = existing;
            return true;
        }
        CloseHandle(existing);
    }
    replaceExisting_ = attributes != INVALID_FILE_ATTRIBUTES;

    RemoveStrayTemporaries(target_);
    TemporaryNames names(target_);
    for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
        std::string name = names.Next();
        // Shared with nobody: a later run sees that this file is still in use.
        const HANDLE created = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (created != INVALID_HANDLE_VALUE) {
            handle_ = created;
            temporary_ = std::move(name);
            return true;
        }
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS &&
            error != ERROR_SHARING_VIOLATION)
            return false;
    }
    return false;
}

bool OutputFile::Write(std::string_view data) {
    if (failed_ || handle_ == nullptr) {
        failed_ = true;
        return false;
    }
    constexpr std::size_t kMaxWrite = 1 << 30;
    while (!data.empty()) {
        const DWORD size = static_cast<DWORD>(data.size() < kMaxWrite ? data.size() : kMaxWrite);
        DWORD written = 0;
        if (!WriteFile(AsHandle(handle_), data.data(), size, &written, nullptr) || written == 0) {
            failed_ = true;
            return false;
        }
        data.remove_prefix(written);
    }
    return true;
}

bool OutputFile::Commit() {
    if (failed_ || handle_ == nullptr) {
        Abandon();
        return false;
    }
    const HANDLE handle = AsHandle(std::exchange(handle_, nullptr));
    if (temporary_.empty()) return CloseHandle(handle) != 0;
    const bool synced = FlushFileBuffers(handle) != 0;
    if (!(CloseHandle(handle) != 0 && synced)) {
        Abandon();
        return false;
    }
    // The system's replace call keeps the old file's attributes and security.
    const bool replaced =
        replaceExisting_
            ? ReplaceFileA(FullPath(target_).c_str(), FullPath(temporary_).c_str(), nullptr,
                           REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr,
                           nullptr) != 0
            : MoveFileExA(temporary_.c_str(), target_.c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!replaced) {
        Abandon();
        return false;
    }
    temporary_.clear();
    return true;
}

void OutputFile::Abandon() {
    if (handle_ != nullptr) CloseHandle(AsHandle(handle_));
    handle_ = nullptr;
    if (!temporary_.empty()) DeleteFileA(temporary_.c_str());
    temporary_.clear();
}

#else

bool OutputFile::Open(const std::string& path) {
    target_ = FileSystemPath(path);
    if (!ResolveLinks(target_)) return false;
    struct stat old {};
    const bool exists = stat(target_.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return false;
    if (exists && !S_ISREG(old.st_mode)) {
        fd_ = open(target_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        return fd_ >= 0;
    }

    RemoveStrayTemporaries(target_);
    TemporaryNames names(target_);
    for (int attempt = 0; attempt < kTemporaryAttempts && fd_ < 0; ++attempt) {
        std::string name = names.Next();
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return false;
        }
        const Claim claim = ClaimTemporary(fd, name);
        if (claim != Claim::Held) {
            if (claim == Claim::Failed) unlink(name.c_str());
            close(fd);
            if (claim == Claim::Failed) return false;
            continue;
        }
        fd_ = fd;
        temporary_ = std::move(name);
    }
    if (fd_ < 0) return false;

    if (exists) {
        // Keeping the owner is only allowed to root (and the group to its members); the file is
        // then the runner's, as a file written in place would have been.
        [[maybe_unused]] const int owned = fchown(fd_, old.st_uid, old.st_gid);
        if (fchmod(fd_, old.st_mode & 07777) != 0) {
            Abandon();
            return false;
        }
    }
    return true;
}

bool OutputFile::Write(std::string_view data) {
    if (failed_ || fd_ < 0) {
        failed_ = true;
        return false;
    }
    while (!data.empty()) {
        const ssize_t written = write(fd_, data.data(), data.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            failed_ = true;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool OutputFile::Commit() {
    if (failed_ || fd_ < 0) {
        Abandon();
        return false;
    }
    if (temporary_.empty()) return close(std::exchange(fd_, -1)) == 0;
    // On the disk before it takes the target's place, so that a power failure right after the
    // run cannot leave an empty file behind. The lock stays held until the rename is done.
    if (fsync(fd_) != 0 || rename(temporary_.c_str(), target_.c_str()) != 0) {
        Abandon();
        return false;
    }
    temporary_.clear();
    SyncDirectoryOf(target_);
    // The data was on the disk before the rename, so the file in place is complete whatever
    // the close says; an error here would claim that the old file had stayed.
    close(std::exchange(fd_, -1));
    return true;
}

void OutputFile::Abandon() {
    // Removed before the lock goes, so that no other run takes it for a stray meanwhile.
    if (!temporary_.empty()) unlink(temporary_.c_str());
    temporary_.clear();
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}

#endif

}  // namespace tarnvex
