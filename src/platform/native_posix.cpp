/*
 * Answers the questions of native.h for POSIX systems, with fixed values or a system call.
 */
#include "platform/native.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

namespace tarnvex {

std::string_view NativeLineEnd() {
    return "\n";
}

std::tm LocalTime(std::time_t now) {
    std::tm parts{};
    localtime_r(&now, &parts);
    return parts;
}

std::string WorkingDirectory() {
    std::vector<char> buffer(PATH_MAX);
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (getcwd(buffer.data(), buffer.size()) != nullptr) return buffer.data();
        if (errno != ERANGE) return {};
        // ERANGE means that the buffer was too small. From a PATH_MAX of 4096, the four tries use
        // 4096, 16384, 65536 and 262144 bytes.
        buffer.resize(buffer.size() * 4);
    }
    return {};
}

char PathSeparator() {
    return '/';
}

std::string_view SystemName() {
    return "UNIX";
}

bool IsAbsolutePath(std::string_view path) {
    return !path.empty() && path[0] == '/';
}

bool StandardOutputIsTerminal() {
    return isatty(STDOUT_FILENO) == 1;
}

}  // namespace tarnvex
