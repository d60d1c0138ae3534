// The area file's lock on Windows: a file beside it, held without sharing, gone when closed.
#include <windows.h>

#include <string>

#include "platform/primitives.h"

namespace tarnvex {

LockAttempt TryAreaLock(const std::string& target, NativeFile& file, std::string& place,
                        Status& status) {
    place = target + ".lock";
    HANDLE lock = CreateFileA(place.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (lock != INVALID_HANDLE_VALUE) {
        file = reinterpret_cast<NativeFile>(lock);
        return LockAttempt::Taken;
    }
    const DWORD error = GetLastError();
    // Held open by another run, or closed by it and not yet gone; a folder that refuses the
    // file has none there.
    const bool lockFileThere = GetFileAttributesA(place.c_str()) != INVALID_FILE_ATTRIBUTES;
    if (error == ERROR_SHARING_VIOLATION || (error == ERROR_ACCESS_DENIED && lockFileThere))
        return LockAttempt::Held;
    char text[512];
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, text, sizeof text, nullptr);
    status = Status::Failure(
        place, "lock", length == 0 ? "error " + std::to_string(error) : std::string(text, length));
    return LockAttempt::Failed;
}

void ReleaseAreaLock(NativeFile file) {
    CloseHandle(reinterpret_cast<HANDLE>(file));  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace tarnvex
