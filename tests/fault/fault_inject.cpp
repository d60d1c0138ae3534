// Makes one input/output call on a file fail, loaded into the program with LD_PRELOAD, so that
// a test can prove no failure passes unnoticed. Calls on the console (descriptors 0 to 2) are
// neither counted nor failed.
//
//   TARNVEX_FAULT_AT=N      the Nth counted call fails (counting from 1; unset or 0: none)
//   TARNVEX_FAULT_LOG=FILE  one line per counted call: its number, the call, the file
//   TARNVEX_FAULT_SIZE_LIMIT=1  a failing write hits a file size limit (`ulimit -f`) as the
//                           kernel has it: SIGXFSZ first, then EFBIG instead of ENOSPC
//   TARNVEX_FAULT_NOT_ROOT=1  fchown refuses to give a file to another user (EPERM), as it
//                           does for anyone but root, whatever the count
//
// A failed close still closes, as the system's does; every other failed call does nothing.

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

template <typename Function>
Function Real(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// The count lives as long as the process; the program under test is single-threaded.
struct Injector {
    long count = 0;
    long failAt = 0;
    int log = -1;
    bool sizeLimit = false;
    bool notRoot = false;

    Injector() {
        if (const char* at = std::getenv("TARNVEX_FAULT_AT")) failAt = std::strtol(at, nullptr, 10);
        sizeLimit = std::getenv("TARNVEX_FAULT_SIZE_LIMIT") != nullptr;
        notRoot = std::getenv("TARNVEX_FAULT_NOT_ROOT") != nullptr;
        if (const char* path = std::getenv("TARNVEX_FAULT_LOG"))
            log = Real<int (*)(const char*, int, ...)>("open")(
                path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    }
};

Injector& TheInjector() {
    static Injector injector;
    return injector;
}

std::string FileOf(int fd) {
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    char name[4096];
    const ssize_t length =
        Real<ssize_t (*)(const char*, char*, size_t)>("readlink")(link.c_str(), name, sizeof name);
    return length > 0 ? std::string(name, static_cast<std::size_t>(length)) : "fd " + link;
}

// Counts one call; true when it is the one to fail, with errno set to `error`.
bool Fails(const char* call, const std::string& file, int error) {
    Injector& injector = TheInjector();
    const long number = ++injector.count;
    if (injector.log >= 0) {
        const std::string line = std::to_string(number) + '\t' + call + '\t' + file + '\n';
        Real<ssize_t (*)(int, const void*, size_t)>("write")(injector.log, line.data(),
                                                             line.size());
    }
    if (number != injector.failAt) return false;
    errno = error;
    return true;
}

bool FailsOnFd(const char* call, int fd, int error) {
    return fd > 2 && Fails(call, FileOf(fd), error);
}

// A failing write: ENOSPC, or what a file size limit does.
bool WriteFails(const char* call, int fd) {
    if (!TheInjector().sizeLimit) return FailsOnFd(call, fd, ENOSPC);
    if (!FailsOnFd(call, fd, EFBIG)) return false;
    raise(SIGXFSZ);  // ends the process unless it ignores the signal
    errno = EFBIG;
    return true;
}

bool HasModeArgument(int flags) {
    return (flags & (O_CREAT | O_TMPFILE)) != 0;
}

}  // namespace

// The system headers name the parameters of these functions in their own way.
// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name)
extern "C" {

// clang-tidy 14's analyzer loses the va_start of these functions when it has analysed another
// file in the same process, and then reports the va_arg as reading an uninitialized list.
// NOLINTBEGIN(clang-analyzer-valist.Uninitialized)
#define TARNVEX_OPEN(name)                                                          \
    int name(const char* path, int flags, ...) {                                    \
        va_list arguments;                                                          \
        va_start(arguments, flags);                                                 \
        const mode_t mode = HasModeArgument(flags) ? va_arg(arguments, mode_t) : 0; \
        va_end(arguments);                                                          \
        if (Fails(#name, path, EIO)) return -1;                                     \
        return Real<int (*)(const char*, int, ...)>(#name)(path, flags, mode);      \
    }
TARNVEX_OPEN(open)
TARNVEX_OPEN(open64)
#undef TARNVEX_OPEN

#define TARNVEX_OPENAT(name)                                                                   \
    int name(int directory, const char* path, int flags, ...) {                                \
        va_list arguments;                                                                     \
        va_start(arguments, flags);                                                            \
        const mode_t mode = HasModeArgument(flags) ? va_arg(arguments, mode_t) : 0;            \
        va_end(arguments);                                                                     \
        if (Fails(#name, path, EIO)) return -1;                                                \
        return Real<int (*)(int, const char*, int, ...)>(#name)(directory, path, flags, mode); \
    }
TARNVEX_OPENAT(openat)
TARNVEX_OPENAT(openat64)
#undef TARNVEX_OPENAT
// NOLINTEND(clang-analyzer-valist.Uninitialized)

FILE* fopen(const char* path, const char* mode) {
    if (Fails("fopen", path, EIO)) return nullptr;
    return Real<FILE* (*)(const char*, const char*)>("fopen")(path, mode);
}

FILE* fopen64(const char* path, const char* mode) {
    if (Fails("fopen64", path, EIO)) return nullptr;
    return Real<FILE* (*)(const char*, const char*)>("fopen64")(path, mode);
}

ssize_t read(int fd, void* buffer, size_t size) {
    if (FailsOnFd("read", fd, EIO)) return -1;
    return Real<ssize_t (*)(int, void*, size_t)>("read")(fd, buffer, size);
}

ssize_t write(int fd, const void* buffer, size_t size) {
    if (WriteFails("write", fd)) return -1;
    return Real<ssize_t (*)(int, const void*, size_t)>("write")(fd, buffer, size);
}

ssize_t writev(int fd, const struct iovec* vector, int count) {
    if (WriteFails("writev", fd)) return -1;
    return Real<ssize_t (*)(int, const struct iovec*, int)>("writev")(fd, vector, count);
}

off_t lseek(int fd, off_t offset, int whence) {
    if (FailsOnFd("lseek", fd, EIO)) return -1;
    return Real<off_t (*)(int, off_t, int)>("lseek")(fd, offset, whence);
}

off64_t lseek64(int fd, off64_t offset, int whence) {
    if (FailsOnFd("lseek64", fd, EIO)) return -1;
    return Real<off64_t (*)(int, off64_t, int)>("lseek64")(fd, offset, whence);
}

int fsync(int fd) {
    if (FailsOnFd("fsync", fd, EIO)) return -1;
    return Real<int (*)(int)>("fsync")(fd);
}

int fdatasync(int fd) {
    if (FailsOnFd("fdatasync", fd, EIO)) return -1;
    return Real<int (*)(int)>("fdatasync")(fd);
}

int close(int fd) {
    const bool fails = FailsOnFd("close", fd, EIO);
    const int result = Real<int (*)(int)>("close")(fd);
    if (!fails) return result;
    errno = EIO;
    return -1;
}

int fclose(FILE* stream) {
    const bool fails = FailsOnFd("fclose", fileno(stream), EIO);
    const int result = Real<int (*)(FILE*)>("fclose")(stream);
    if (!fails) return result;
    errno = EIO;
    return EOF;
}

int rename(const char* from, const char* to) {
    if (Fails("rename", to, EIO)) return -1;
    return Real<int (*)(const char*, const char*)>("rename")(from, to);
}

int renameat(int fromDirectory, const char* from, int toDirectory, const char* to) {
    if (Fails("renameat", to, EIO)) return -1;
    return Real<int (*)(int, const char*, int, const char*)>("renameat")(fromDirectory, from,
                                                                         toDirectory, to);
}

int unlink(const char* path) {
    if (Fails("unlink", path, EIO)) return -1;
    return Real<int (*)(const char*)>("unlink")(path);
}

int unlinkat(int directory, const char* path, int flags) {
    if (Fails("unlinkat", path, EIO)) return -1;
    return Real<int (*)(int, const char*, int)>("unlinkat")(directory, path, flags);
}

int fchown(int fd, uid_t owner, gid_t group) {
    if (FailsOnFd("fchown", fd, EPERM)) return -1;
    if (TheInjector().notRoot && owner != static_cast<uid_t>(-1) && owner != geteuid()) {
        errno = EPERM;
        return -1;
    }
    return Real<int (*)(int, uid_t, gid_t)>("fchown")(fd, owner, group);
}

int fchmod(int fd, mode_t mode) {
    if (FailsOnFd("fchmod", fd, EPERM)) return -1;
    return Real<int (*)(int, mode_t)>("fchmod")(fd, mode);
}

int flock(int fd, int operation) {
    if (FailsOnFd("flock", fd, ENOLCK)) return -1;
    return Real<int (*)(int, int)>("flock")(fd, operation);
}

#define TARNVEX_STAT(name, type)                                              \
    int name(const char* path, struct type* status) {                         \
        if (Fails(#name, path, EIO)) return -1;                               \
        return Real<int (*)(const char*, struct type*)>(#name)(path, status); \
    }
TARNVEX_STAT(stat, stat)
TARNVEX_STAT(stat64, stat64)
TARNVEX_STAT(lstat, stat)
TARNVEX_STAT(lstat64, stat64)
#undef TARNVEX_STAT

#define TARNVEX_FSTATAT(name, type)                                                               \
    int name(int directory, const char* path, struct type* status, int flags) {                   \
        if (Fails(#name, path, EIO)) return -1;                                                   \
        return Real<int (*)(int, const char*, struct type*, int)>(#name)(directory, path, status, \
                                                                         flags);                  \
    }
TARNVEX_FSTATAT(fstatat, stat)
TARNVEX_FSTATAT(fstatat64, stat64)
#undef TARNVEX_FSTATAT

int fstat(int fd, struct stat* status) {
    if (FailsOnFd("fstat", fd, EIO)) return -1;
    return Real<int (*)(int, struct stat*)>("fstat")(fd, status);
}

int fstat64(int fd, struct stat64* status) {
    if (FailsOnFd("fstat64", fd, EIO)) return -1;
    return Real<int (*)(int, struct stat64*)>("fstat64")(fd, status);
}

ssize_t readlink(const char* path, char* buffer, size_t size) {
    if (Fails("readlink", path, EIO)) return -1;
    return Real<ssize_t (*)(const char*, char*, size_t)>("readlink")(path, buffer, size);
}

ssize_t readlinkat(int directory, const char* path, char* buffer, size_t size) {
    if (Fails("readlinkat", path, EIO)) return -1;
    return Real<ssize_t (*)(int, const char*, char*, size_t)>("readlinkat")(directory, path, buffer,
                                                                            size);
}

DIR* opendir(const char* path) {
    if (Fails("opendir", path, EIO)) return nullptr;
    return Real<DIR* (*)(const char*)>("opendir")(path);
}

DIR* fdopendir(int fd) {
    if (FailsOnFd("fdopendir", fd, EIO)) return nullptr;
    return Real<DIR* (*)(int)>("fdopendir")(fd);
}

struct dirent* readdir(DIR* directory) {
    if (FailsOnFd("readdir", dirfd(directory), EIO)) return nullptr;
    return Real<struct dirent* (*)(DIR*)>("readdir")(directory);
}

int closedir(DIR* directory) {
    const bool fails = FailsOnFd("closedir", dirfd(directory), EIO);
    const int result = Real<int (*)(DIR*)>("closedir")(directory);
    if (!fails) return result;
    errno = EIO;
    return -1;
}

}  // extern "C"
// NOLINTEND(readability-inconsistent-declaration-parameter-name)
