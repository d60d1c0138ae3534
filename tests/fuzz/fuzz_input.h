// Helpers shared by the fuzz targets: cutting one input into the pieces a target feeds in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

namespace tarnvex::fuzz {

// Separates the files packed into one input. Found with memmem so that libFuzzer, which watches
// memmem, learns it quickly.
constexpr std::string_view kPartSeparator = "\n####\n";

inline std::vector<std::string_view> SplitInput(const std::uint8_t* data, std::size_t size,
                                                std::size_t maxParts) {
    std::vector<std::string_view> parts;
    const char* rest = reinterpret_cast<const char*>(data);
    std::size_t left = size;
    while (parts.size() + 1 < maxParts) {
        const void* found = memmem(rest, left, kPartSeparator.data(), kPartSeparator.size());
        if (found == nullptr) break;
        const std::size_t length = static_cast<std::size_t>(static_cast<const char*>(found) - rest);
        parts.emplace_back(rest, length);
        rest += length + kPartSeparator.size();
        left -= length + kPartSeparator.size();
    }
    parts.emplace_back(rest, left);
    return parts;
}

// Lines without their line feed; a line in a text with no line feed at all is the whole text.
inline std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t lf = text.find('\n');
        lines.push_back(text.substr(0, lf));
        if (lf == std::string_view::npos) break;
        text.remove_prefix(lf + 1);
    }
    return lines;
}

// Aborts so that libFuzzer records the input, also in builds without assertions.
#define TARNVEX_FUZZ_CHECK(condition)                                                           \
    do {                                                                                        \
        if (!(condition)) {                                                                     \
            std::fprintf(stderr, "check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            __builtin_abort();                                                                  \
        }                                                                                       \
    } while (false)

}  // namespace tarnvex::fuzz
