// The output file's primitives on POSIX systems: descriptors, flock and rename.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <utility>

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

// What `name` in `folder` is, itself rather than what it may link to.
bool LookAt(int folder, const std::string& name, struct stat& status) {
    return fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

// True when `fd` holds the lock on the file that `name` in `folder` still names. A run that is
// writing holds the lock on its temporary file, and whoever removes a stray one holds it while
// doing so.
bool HoldsLockOn(int fd, int folder, const std::string& name) {
    struct stat held {};
    struct stat named {};
    return flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &held) == 0 &&
           LookAt(folder, name, named) && SameFile(held, named);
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
// The link's path, then its owner, then what to do.
constexpr const char* kForeignLink = "link ";
constexpr const char* kForeignLinkOwner = " belongs to user ";
constexpr const char* kForeignLinkAdvice =
    ", neither the runner nor root, and is not followed: run as that user or replace the link";

// Folders on the way are opened to be walked through; where the system allows it, without
// the right to read them, as a path through them needs none.
#ifdef O_PATH
constexpr int kWalkFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
#else
constexpr int kWalkFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
#endif

// The null device under whatever name: other devices, FIFOs and sockets may block a run, hand
// the data to someone else, or be a disk.
bool IsNullDevice(const struct stat& status) {
    struct stat null {};
    return S_ISCHR(status.st_mode) && stat("/dev/null", &null) == 0 && S_ISCHR(null.st_mode) &&
           status.st_rdev == null.st_rdev;
}

// Opens the file at `place` with `flags` without ever waiting for a reader, nor through a link,
// and keeps what is opened only when it is a regular file or the null device: the name may have
// been given to something else since it was looked at.
Status OpenChecked(const FilePlace& place, int flags, int& fd) {
    const std::string path = PathIn(place, place.name);
    const int opened = openat(AsDescriptor(place.folder), place.name.c_str(),
                              flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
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
Claim ClaimTemporary(int fd, int folder, const std::string& name, int& error) {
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
    if (!LookAt(folder, name, named)) {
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

Status ReachFile(const std::string& path, const char* step, FilePlace& place) {
    ReleasePlace(place);
    // walked[0, done) is the folder `folder`, reached without a link; what follows is still to
    // walk. A link's text takes its place in `walked`, so that the path in a message is the one
    // the walk took.
    std::string walked = path;
    std::size_t done = 0;
    int folder = open(walked.compare(0, 1, "/") == 0 ? "/" : ".", kWalkFlags);
    if (folder < 0) return ErrnoFailure(walked, step, errno);
    const auto fail = [&folder](Status failure) {
        close(folder);
        return failure;
    };
    const auto enter = [&folder](int next) {
        close(folder);
        folder = next;
    };
    for (int hop = 0;;) {
        const std::size_t start = walked.find_first_not_of('/', done);
        // Nothing after the last separator: the path names a folder.
        if (start == std::string::npos)
            return fail(Status::Failure(walked, "open", std::string(kIsADirectory)));
        const std::size_t end = std::min(walked.find('/', start), walked.size());
        const std::string part = walked.substr(start, end - start);
        const bool last = walked.find_first_not_of('/', end) == std::string::npos;
        if (part == "." || part == "..") {
            // ".." leaves the folder as it is on the disk, as the kernel's walk does.
            if (part == "..") {
                const int parent = openat(folder, "..", kWalkFlags);
                if (parent < 0) return fail(ErrnoFailure(walked, step, errno));
                enter(parent);
            }
            done = end;
            continue;
        }
        struct stat status {};
        if (!LookAt(folder, part, status)) {
            const int error = errno;
            // What is missing at the end is created, or its open says why not.
            if (error == ENOENT && last && end == walked.size()) break;
            return fail(ErrnoFailure(walked, error == ENOENT ? step : "stat", error));
        }
        if (S_ISLNK(status.st_mode)) {
            if (++hop > kMaxLinks) return fail(ErrnoFailure(walked, "open", ELOOP));
            if (!MayFollowLink(status.st_uid, geteuid())) {
                return fail(Status::Failure(path, "open",
                                            kForeignLink + walked.substr(0, end) +
                                                kForeignLinkOwner + std::to_string(status.st_uid) +
                                                kForeignLinkAdvice));
            }
            std::string link(kMaxLinkText, '\0');
            const ssize_t length = readlinkat(folder, part.c_str(), link.data(), link.size());
            if (length <= 0 || static_cast<std::size_t>(length) >= link.size())
                return fail(ErrnoFailure(walked, "readlink", length < 0 ? errno : ENAMETOOLONG));
            link.resize(static_cast<std::size_t>(length));
            if (end < walked.size()) {
                while (link.size() > 1 && link.back() == '/')
                    link.pop_back();
            }
            // A relative link counts from its own folder, where the walk stands.
            if (link[0] == '/') {
                const int root = open("/", kWalkFlags);
                if (root < 0) return fail(ErrnoFailure(walked, step, errno));
                enter(root);
                done = 0;
            } else {
                done = start;
            }
            walked.replace(done, end - done, link);
            continue;
        }
        if (last && end == walked.size()) break;
        if (!S_ISDIR(status.st_mode)) return fail(ErrnoFailure(walked, step, ENOTDIR));
        // A link put in the folder's place since it was looked at is not opened.
        const int next = openat(folder, part.c_str(), kWalkFlags);
        if (next < 0) return fail(ErrnoFailure(walked, step, errno));
        enter(next);
        done = end;
    }
    place.folder = folder;
    const std::size_t start = walked.find_last_of('/') + 1;
    place.folderPath = walked.substr(0, start);
    place.name = walked.substr(start);
    return Status();
}

void ReleasePlace(FilePlace& place) {
    if (place.folder != kNoFile) close(AsDescriptor(std::exchange(place.folder, kNoFile)));
}

Status InspectTarget(const FilePlace& place, ExistingTarget& existing, NativeFile& direct) {
    const std::string target = PathIn(place, place.name);
    struct stat old {};
    if (!LookAt(AsDescriptor(place.folder), place.name, old))
        return errno == ENOENT ? Status() : ErrnoFailure(target, "stat", errno);
    if (S_ISDIR(old.st_mode)) return Status::Failure(target, "open", std::string(kIsADirectory));
    // A link that came since the walk is not followed.
    if (S_ISLNK(old.st_mode)) return ErrnoFailure(target, "open", ELOOP);
    if (!S_ISREG(old.st_mode)) {
        if (!IsNullDevice(old)) return Status::Failure(target, "open", kNotRegular);
        int fd = -1;
        if (Status opened = OpenChecked(place, O_WRONLY, fd); !opened) return opened;
        direct = fd;
        return Status();
    }
    existing.file = true;
    existing.owner = old.st_uid;
    existing.group = old.st_gid;
    existing.mode = old.st_mode & 07777;
    return Status();
}

Status OpenForAppending(const FilePlace& place, NativeFile& file) {
    struct stat old {};
    if (LookAt(AsDescriptor(place.folder), place.name, old)) {
        const std::string path = PathIn(place, place.name);
        if (S_ISDIR(old.st_mode)) return Status::Failure(path, "open", std::string(kIsADirectory));
        if (!S_ISREG(old.st_mode) && !IsNullDevice(old))
            return Status::Failure(path, "open", kNotRegular);
    }
    // A new file gets what the umask leaves of 0666, as from any program that appends to a log.
    int fd = -1;
    if (Status opened = OpenChecked(place, O_WRONLY | O_APPEND | O_CREAT, fd); !opened)
        return opened;
    file = fd;
    return Status();
}

void RemoveStrayTemporaries(const FilePlace& place) {
    const int folder = AsDescriptor(place.folder);
    const int listed = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0) return;
    DIR* directory = fdopendir(listed);
    if (directory == nullptr) {
        close(listed);
        return;
    }
    while (const dirent* entry = readdir(directory)) {
        if (!IsTemporaryName(entry->d_name, place.name)) continue;
        const std::string name = entry->d_name;
        const int fd = openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat status {};
        // Another user's file with such a name is none of this run's business, even for root.
        if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == geteuid() &&
            NoRecordLockOn(fd) && HoldsLockOn(fd, folder, name))
            unlinkat(folder, name.c_str(), 0);
        close(fd);
    }
    closedir(directory);
}

Creation CreateTemporary(const FilePlace& place, const std::string& name,
                         const std::string& target) {
    Creation creation;
    const int folder = AsDescriptor(place.folder);
    // Nobody else may open it before it has its final mode: a reader would see the new file
    // early, and a writer could keep its descriptor into the file once it is in place.
    const int fd =
        openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        creation.nameTaken = errno == EEXIST;
        creation.status = ErrnoFailure(target, "create", errno);
        return creation;
    }
    int error = 0;
    const Claim claim = ClaimTemporary(fd, folder, name, error);
    if (claim == Claim::Held) {
        creation.file = fd;
        return creation;
    }
    if (claim == Claim::Failed) unlinkat(folder, name.c_str(), 0);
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

Status MoveIntoPlace(const FilePlace& place, const std::string& temporary,
                     const std::string& target, [[maybe_unused]] bool replacesFile) {
    // rename replaces a file in one step and keeps what GiveFinalAttributes gave the new one.
    const int folder = AsDescriptor(place.folder);
    if (renameat(folder, temporary.c_str(), folder, place.name.c_str()) != 0)
        return ErrnoFailure(target, "rename", errno);
    return Status();
}

// Makes the rename itself durable; where a folder cannot be synced there is nothing to do.
void SyncFolder(const FilePlace& place) {
    const int fd = openat(AsDescriptor(place.folder), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

void RemoveFile(const FilePlace& place, const std::string& name) {
    unlinkat(AsDescriptor(place.folder), name.c_str(), 0);
}

}  // namespace tarnvex
