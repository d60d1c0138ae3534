// The output file's primitives on POSIX systems: descriptors, flock and rename.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/files.h"
#include "platform/primitives.h"

namespace tarnvex {
namespace {

constexpr int kMaxLinks = 40;  // what the kernel follows before it gives up
constexpr std::size_t kMaxLinkText = 4096;

int AsDescriptor(NativeFile file) {
    return static_cast<int>(file);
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

// True when no other process holds an fcntl lock on any part of the file behind `fd`. Other
// programs lock with fcntl rather than flock; a file one of them holds is in use, whatever its
// name says.
bool NoRecordLockOn(int fd) {
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    return fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type == F_UNLCK;
}

// What the umask leaves of `mode`; the umask can only be read by setting it, and the program
// has one thread.
mode_t Unmasked(mode_t mode) {
    const mode_t mask = umask(0);
    umask(mask);
    return mode & ~mask;
}

constexpr const char* kNotRegular = "not a regular file";
// Then the link's path.
constexpr const char* kPlantedLink = "another user's link in a shared directory: ";

// The null device under whatever name: other devices, FIFOs and sockets may block a run, hand
// the data to someone else, or be a disk.
bool IsNullDevice(const struct stat& status) {
    struct stat null {};
    return S_ISCHR(status.st_mode) && stat("/dev/null", &null) == 0 && S_ISCHR(null.st_mode) &&
           status.st_rdev == null.st_rdev;
}

// Opens `path` with `flags` without ever waiting for a reader, and keeps what is opened only
// when it is a regular file or the null device: the name may have been given to something
// else since it was looked at.
Status OpenChecked(const std::string& path, int flags, int& fd) {
    const int opened = open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (opened < 0) return ErrnoFailure(path, "open", errno);
    struct stat status {};
    if (fstat(opened, &status) != 0) {
        const int error = errno;
        close(opened);
        return ErrnoFailure(path, "stat", error);
    }
    if (!S_ISREG(status.st_mode) && !IsNullDevice(status)) {
        close(opened);
        return Status::Failure(path, "open", kNotRegular);
    }
    fd = opened;
    return Status();
}

enum class Claim { Held, Lost, Failed };

// Locks a freshly created temporary file. A run removing stray files may have taken and removed
// it in the moment before (Lost); the name is then left alone. `error` tells why it is not held.
Claim ClaimTemporary(int fd, const std::string& name, int& error) {
    // Where the file system has no locks, no other run can take this file's lock either.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        error = EWOULDBLOCK;
        return Claim::Lost;
    }
    struct stat held {};
    struct stat named {};
    if (fstat(fd, &held) != 0) {
        error = errno;
        return Claim::Failed;
    }
    if (stat(name.c_str(), &named) != 0) {
        error = errno;
        return error == ENOENT ? Claim::Lost : Claim::Failed;
    }
    error = EEXIST;
    return SameFile(held, named) ? Claim::Held : Claim::Lost;
}

}  // namespace

std::string_view PathSeparators() {
    return "/";
}

bool ClosesBeforeRenaming() {
    return false;
}

Status ResolveLinks(std::string& path) {
    // Every part of the path is looked at, not only the last: a directory on the way may be a
    // link too. path[0, done) holds no link.
    std::size_t done = 0;
    for (int hop = 0;;) {
        const std::size_t start = path.find_first_not_of('/', done);
        if (start == std::string::npos) return Status();
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string part = path.substr(0, end);
        struct stat status {};
        // What is missing is created at the end of the path, or its open says so.
        if (lstat(part.c_str(), &status) != 0)
            return errno == ENOENT ? Status() : ErrnoFailure(path, "stat", errno);
        if (!S_ISLNK(status.st_mode)) {
            done = end;
            continue;
        }
        if (++hop > kMaxLinks) return ErrnoFailure(path, "open", ELOOP);
        // The kernel's protection of shared directories such as /tmp does not reach links
        // followed here, so it is applied here.
        const std::string directory = path.substr(0, start);
        struct stat place {};
        if (stat(directory.empty() ? "." : directory.c_str(), &place) != 0)
            return ErrnoFailure(path, "stat", errno);
        if (!MayFollowLink({status.st_uid, place.st_uid, place.st_mode & 07777, geteuid()}))
            return Status::Failure(path, "open", kPlantedLink + part);
        std::string link(kMaxLinkText, '\0');
        const ssize_t length = readlink(part.c_str(), link.data(), link.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= link.size())
            return ErrnoFailure(path, "readlink", length < 0 ? errno : ENAMETOOLONG);
        link.resize(static_cast<std::size_t>(length));
        if (end < path.size()) {
            while (link.size() > 1 && link.back() == '/')
                link.pop_back();
        }
        // A relative link counts from its own directory, which holds no link.
        done = link[0] == '/' ? 0 : start;
        path.replace(done, end - done, link);
    }
}

Status InspectTarget(const std::string& target, ExistingTarget& existing, NativeFile& direct) {
    struct stat old {};
    if (stat(target.c_str(), &old) != 0)
        return errno == ENOENT ? Status() : ErrnoFailure(target, "stat", errno);
    if (S_ISDIR(old.st_mode)) return Status::Failure(target, "open", std::string(kIsADirectory));
    if (!S_ISREG(old.st_mode)) {
        if (!IsNullDevice(old)) return Status::Failure(target, "open", kNotRegular);
        int fd = -1;
        if (Status opened = OpenChecked(target, O_WRONLY, fd); !opened) return opened;
        direct = fd;
        return Status();
    }
    existing.file = true;
    existing.owner = old.st_uid;
    existing.group = old.st_gid;
    existing.mode = old.st_mode & 07777;
    return Status();
}

Status OpenForAppending(const std::string& path, NativeFile& file) {
    struct stat old {};
    if (stat(path.c_str(), &old) == 0) {
        if (S_ISDIR(old.st_mode)) return Status::Failure(path, "open", std::string(kIsADirectory));
        if (!S_ISREG(old.st_mode) && !IsNullDevice(old))
            return Status::Failure(path, "open", kNotRegular);
    }
    // A new file gets what the umask leaves of 0666, as from any program that appends to a log.
    int fd = -1;
    if (Status opened = OpenChecked(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW, fd); !opened)
        return opened;
    file = fd;
    return Status();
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
        // Another user's file with such a name is none of this run's business, even for root.
        if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == geteuid() &&
            NoRecordLockOn(fd) && HoldsLockOn(fd, name))
            unlink(name.c_str());
        close(fd);
    }
    closedir(directory);
}

Creation CreateTemporary(const std::string& name, const std::string& target) {
    Creation creation;
    // Nobody else may open it before it has its final mode: a reader would see the new file
    // early, and a writer could keep its descriptor into the file once it is in place.
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        creation.nameTaken = errno == EEXIST;
        creation.status = ErrnoFailure(target, "create", errno);
        return creation;
    }
    int error = 0;
    const Claim claim = ClaimTemporary(fd, name, error);
    if (claim == Claim::Held) {
        creation.file = fd;
        return creation;
    }
    if (claim == Claim::Failed) unlink(name.c_str());
    close(fd);
    creation.nameTaken = claim == Claim::Lost;
    creation.status = ErrnoFailure(target, "lock", error);
    return creation;
}

Status GiveFinalAttributes(NativeFile file, const ExistingTarget& existing,
                           const std::string& target) {
    const int fd = AsDescriptor(file);
    mode_t mode = Unmasked(0666);  // what a new file written in place would have had
    if (existing.file) {
        // Keeping the owner is only allowed to root; the group on its own also to its members,
        // and the BBS may read the file by its group. What cannot be kept is the runner's, as in
        // a file written in place.
        [[maybe_unused]] const bool groupKept =
            fchown(fd, existing.owner, existing.group) == 0 ||
            fchown(fd, static_cast<uid_t>(-1), existing.group) == 0;
        mode = existing.mode;
    }
    // After the owner: a change of owner may clear the set-id bits.
    if (fchmod(fd, mode) != 0) return ErrnoFailure(target, "chmod", errno);
    return Status();
}

Status WriteAll(NativeFile file, std::string_view data, const std::string& target) {
    while (!data.empty()) {
        const ssize_t written = write(AsDescriptor(file), data.data(), data.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return ErrnoFailure(target, "write", errno);
        if (written == 0) return Status::Failure(target, "write", kNothingWritten);
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return Status();
}

Status SyncFile(NativeFile file, const std::string& target) {
    if (fsync(AsDescriptor(file)) != 0) return ErrnoFailure(target, "sync", errno);
    return Status();
}

Status CloseFile(NativeFile file, const std::string& target) {
    if (close(AsDescriptor(file)) != 0) return ErrnoFailure(target, "close", errno);
    return Status();
}

Status MoveIntoPlace(const std::string& temporary, const std::string& target,
                     [[maybe_unused]] bool replacesFile) {
    // rename replaces a file in one step and keeps what GiveFinalAttributes gave the new one.
    if (rename(temporary.c_str(), target.c_str()) != 0)
        return ErrnoFailure(target, "rename", errno);
    return Status();
}

// Makes the rename itself durable; where a directory cannot be synced there is nothing to do.
void SyncDirectoryOf(const std::string& file) {
    const std::string prefix = DirectoryPrefix(file);
    const int fd = open(prefix.empty() ? "." : prefix.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

void RemoveFile(const std::string& name) {
    unlink(name.c_str());
}

}  // namespace tarnvex
