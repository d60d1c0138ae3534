#include <windows.h>

#include "platform/files.h"
#include "platform/primitives.h"

namespace tarnvex {

bool IsDirectory(const std::string& name) {
    const DWORD attributes = GetFileAttributesA(name.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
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

}  // namespace tarnvex
