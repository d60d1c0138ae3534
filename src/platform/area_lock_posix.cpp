// The area file's lock on POSIX: flock on its folder.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/primitives.h"

namespace tarnvex {

LockAttempt TryAreaLock(const std::string& target, NativeFile& file, std::string& place,
                        Status& status) {
    place = DirectoryPrefix(target);
    if (place.empty()) place = ".";
    const int folder = open(place.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        status = ErrnoFailure(place, "lock", errno);
        return LockAttempt::Failed;
    }
    if (flock(folder, LOCK_EX | LOCK_NB) == 0) {
        file = folder;
        return LockAttempt::Taken;
    }
    const int error = errno;
    close(folder);
    if (error == EWOULDBLOCK || error == EINTR) return LockAttempt::Held;
    status = ErrnoFailure(place, "lock", error);
    return LockAttempt::Failed;
}

void ReleaseAreaLock(NativeFile file) {
    // Closing the last descriptor lets go of the lock.
    close(static_cast<int>(file));
}

}  // namespace tarnvex
