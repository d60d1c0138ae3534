/*
 * Answers the questions of native.h for Windows, with fixed values or a library call.
 */
#include "platform/native.h"

#include <windows.h>

namespace tarnvex {

std::string_view NativeLineEnd() {
    return "\r\n";
}

std::tm LocalTime(std::time_t now) {
    std::tm parts{};
    localtime_s(&parts, &now);
    return parts;
}

std::string WorkingDirectory() {
    const DWORD size = GetCurrentDirectoryA(0, nullptr);
    if (size == 0) return {};
    std::string directory(size, '\0');
    const DWORD length = GetCurrentDirectoryA(size, directory.data());
    // The first call counts the closing NUL, the second does not: 7 and 6 for "C:\BBS". A length
    // of `size` or more means that the directory became a longer one in between.
    if (length == 0 || length >= size) return {};
    directory.resize(length);
    return directory;
}

char PathSeparator() {
    return '\\';
}

std::string_view SystemName() {
    return "WIN";
}

bool IsAbsolutePath(std::string_view path) {
    const auto separator = [](char c) { return c == '\\' || c == '/'; };
    if (!path.empty() && separator(path[0])) return true;
    // "C:\x" passes, but "C:x" does not: it depends on the drive's current directory.
    return path.size() >= 3 && path[1] == ':' && separator(path[2]);
}

bool StandardOutputIsTerminal() {
    // A console answers for its mode; a pipe or a file does not.
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
}

}  // namespace tarnvex
