// A device that opens for writing and then takes nothing, for tests of write failures.
#pragma once

#include <filesystem>
#include <string>

namespace tarnvex {

// "/dev/full" where the system has it; empty elsewhere (Windows has no such device).
inline std::string FullDevice() {
#ifdef _WIN32
    return "";
#else
    return std::filesystem::exists("/dev/full") ? "/dev/full" : "";
#endif
}

}  // namespace tarnvex
