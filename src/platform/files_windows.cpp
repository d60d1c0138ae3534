#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "platform/files.h"
#include "platform/primitives.h"

namespace tarnvex {

bool IsDirectory(const std::string& name) {
    const DWORD attributes = GetFileAttributesA(name.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Whether a folder's rights let a file be created is the ACL's to say, and only the creation
// tells; a missing folder is what a dry run can find, in the words the creation would use.
Status CheckCreationIn(const std::string& folder, const std::string& target) {
    if (IsDirectory(folder.empty() ? "." : folder)) return Status();
    char text[512];
    const DWORD length =
        FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                       ERROR_PATH_NOT_FOUND, 0, text, sizeof text, nullptr);
    return Status::Failure(target, "create",
                           length == 0 ? std::string("path not found") : std::string(text, length));
}

namespace {

// The system's handle behind a C runtime descriptor, which the runtime keeps as an integer.
HANDLE HandleOf(int descriptor) {
    const intptr_t handle = _get_osfhandle(descriptor);
    return reinterpret_cast<HANDLE>(handle);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

int OpenForReading(const std::string& name, bool& waits) {
    const int descriptor = _open(name.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (descriptor < 0) return -1;
    // NUL and the console are read as ever; a named pipe's writer may never write.
    waits = GetFileType(HandleOf(descriptor)) == FILE_TYPE_PIPE;
    return descriptor;
}

std::int64_t ReadInput(int descriptor, char* data, std::size_t size, bool waits,
                       int waitMilliseconds) {
    if (waits) {
        // A pipe has no poll: its data is looked at until the time is up.
        HANDLE pipe = HandleOf(descriptor);
        constexpr DWORD kStep = 50;
        for (DWORD waited = 0;; waited += kStep) {
            DWORD available = 0;
            if (PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr) == 0) {
                if (GetLastError() == ERROR_BROKEN_PIPE) return 0;
                errno = EIO;
                return -1;
            }
            if (available > 0) break;
            if (waited >= static_cast<DWORD>(waitMilliseconds)) {
                errno = kInputSilent;
                return -1;
            }
            Sleep(kStep);
        }
    }
    const unsigned int wanted = size > INT_MAX ? INT_MAX : static_cast<unsigned int>(size);
    return _read(descriptor, data, wanted);
}

void CloseInput(int descriptor) {
    _close(descriptor);
}

std::int64_t SeekInput(int descriptor, std::int64_t offset, int whence) {
    return _lseeki64(descriptor, offset, whence);
}

bool NamesMatch(std::string_view a, std::string_view b) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
    };
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::optional<FileId> IdentifyFile(const std::string& path) {
    // No access beyond the attributes and every sharing, so that a file another program holds
    // is identified too; backup semantics open a directory as well.
    HANDLE file = CreateFileA(FileSystemPath(path).c_str(), FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION information;
    const bool known =
        GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &information) != 0;
    CloseHandle(file);
    if (!known) return std::nullopt;
    return FileId{
        information.dwVolumeSerialNumber,
        (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow,
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0};
}

// Its file systems find a name in any case: whatever the path names is found by it.
std::vector<std::string> FilesInAnotherCase(const std::string&) {
    return {};
}

FileStamp StampFile(const std::string& path) {
    FileStamp stamp;
    HANDLE file = CreateFileA(FileSystemPath(path).c_str(), FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return stamp;
    BY_HANDLE_FILE_INFORMATION information;
    const bool known =
        GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &information) != 0;
    CloseHandle(file);
    if (!known) return stamp;
    stamp.exists = true;
    stamp.id = FileId{
        information.dwVolumeSerialNumber,
        (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow,
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0};
    stamp.size =
        (static_cast<std::uint64_t>(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
    // From 100 ns since 1601 to nanoseconds since 1970.
    const std::uint64_t written =
        (static_cast<std::uint64_t>(information.ftLastWriteTime.dwHighDateTime) << 32) |
        information.ftLastWriteTime.dwLowDateTime;
    stamp.modified = (static_cast<std::int64_t>(written) - 116444736000000000) * 100;
    return stamp;
}

std::vector<std::string> FilesInFolder(const std::string& folder) {
    std::string pattern = FileSystemPath(folder);
    if (!pattern.empty() && pattern.back() != '\\' && pattern.back() != '/') pattern += '\\';
    pattern += '*';
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA(pattern.c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return {};
    std::vector<std::string> found;
    do {
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            found.emplace_back(entry.cFileName);
    } while (FindNextFileA(search, &entry) != 0);
    const bool complete = GetLastError() == ERROR_NO_MORE_FILES;
    FindClose(search);
    if (!complete) return {};
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace tarnvex
