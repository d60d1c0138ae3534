#include "run/output_file.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

#include "common/files.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tarnvex {
namespace fs = std::filesystem;

namespace {

// Claims a new file name exclusively, so that no other file is ever overwritten by accident.
// The new file gets the permissions of `like` when that exists, else those of a plain create.
bool CreateExclusive(const std::string& path, const fs::path& like) {
#ifdef _WIN32
    (void)like;
    const int fd =
        _open(path.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd < 0) return false;
    _close(fd);
    return true;
#else
    const int fd = open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0666);
    if (fd < 0) return false;
    struct stat target;
    bool ok = true;
    if (stat(like.c_str(), &target) == 0) ok = fchmod(fd, target.st_mode & 07777) == 0;
    return close(fd) == 0 && ok;
#endif
}

// Puts the written data on the disk before the file takes the target's place, so that a power
// failure right after the run cannot leave an empty ECHOS.CTL behind.
bool SyncFile(const std::string& path) {
#ifdef _WIN32
    const int fd = _open(path.c_str(), _O_RDWR | _O_BINARY);
    if (fd < 0) return false;
    const bool synced = _commit(fd) == 0;
    return _close(fd) == 0 && synced;
#else
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    const bool synced = fsync(fd) == 0;
    return close(fd) == 0 && synced;
#endif
}

// Makes the rename itself durable; where a directory cannot be synced there is nothing to do.
void SyncDirectoryOf(const fs::path& file) {
#ifndef _WIN32
    fs::path directory = file.parent_path();
    if (directory.empty()) directory = ".";
    const int fd = open(directory.c_str(), O_RDONLY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
#else
    (void)file;
#endif
}

bool ReplaceFile(const std::string& from, const std::string& to) {
#ifdef _WIN32
    return MoveFileExA(from.c_str(), to.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
    return std::rename(from.c_str(), to.c_str()) == 0;
#endif
}

}  // namespace

OutputFile::~OutputFile() {
    if (direct || committed || writePath.empty()) return;
    if (stream.is_open()) stream.close();
    std::remove(writePath.c_str());
}

bool OpenOutputFile(const std::string& path, OutputFile& file) {
    file.targetPath = FileSystemPath(path);
    std::error_code error;
    fs::path target(file.targetPath);
    // A link is followed, so the file it points to is replaced and the link stays.
    if (fs::is_symlink(target, error)) {
        target = fs::canonical(target, error);
        if (error) return false;
    }
    const fs::file_status status = fs::status(target, error);
    file.direct = fs::exists(status) && !fs::is_regular_file(status);

    if (file.direct) {
        file.writePath = target.string();
    } else {
        // The name only needs to be unlikely to be taken; taking it is exclusive anyway.
        std::mt19937_64 random(static_cast<std::uint64_t>(
            std::chrono::high_resolution_clock::now().time_since_epoch().count()));
        for (int attempt = 0; attempt < 16 && file.writePath.empty(); ++attempt) {
            std::string candidate = target.string() + ".tmp" + std::to_string(random() % 1000000);
            if (CreateExclusive(candidate, target)) file.writePath = std::move(candidate);
        }
        if (file.writePath.empty()) return false;
        file.targetPath = target.string();
    }
    file.stream.open(file.writePath, std::ios::out | std::ios::binary | std::ios::trunc);
    return file.stream.is_open();
}

bool CommitOutputFile(OutputFile& file) {
    file.stream.flush();
    const bool written = !file.stream.fail();
    file.stream.close();
    if (!written || file.stream.fail()) return false;
    if (file.direct) return true;
    if (!SyncFile(file.writePath) || !ReplaceFile(file.writePath, file.targetPath)) return false;
    file.committed = true;
    SyncDirectoryOf(file.targetPath);
    return true;
}

}  // namespace tarnvex
