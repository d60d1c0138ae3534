// Looking areas up in the tosser configuration: message-base path, Squish flag, address index.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <unordered_map>

#include "bbsfiles/system_control.h"
#include "common/text.h"

namespace tarnvex {

struct TosserArea {
    // Empty when the tosser does not store the area. Points into the TosserIndex it came from.
    std::string_view messageBasePath;
    bool squishFormat = false;
    std::int32_t addressIndex = 0;
};

// The tosser configuration is read once, at the first lookup, and every later lookup is
// answered from the first `echoarea` line of each tag: re-reading the file per area would make
// a run quadratic in the number of areas.
struct TosserIndex {
    std::string text;  // the `echoarea` lines, back to back; the map points into it
    std::unordered_map<std::string_view, std::string_view, NoCaseHash, NoCaseEqual> lineOfTag;

    TosserIndex() = default;
    TosserIndex(const TosserIndex&) = delete;
    TosserIndex& operator=(const TosserIndex&) = delete;
};

// Fills the index from a stream.
void LoadTosserIndex(std::istream& stream, TosserIndex& index);

// The result for one matching tosser line (newline already cut off).
TosserArea ParseTosserLine(std::string_view line, const AddressList& addresses);

TosserArea LookupTosserArea(const TosserIndex& index, std::string_view tag,
                            const AddressList& addresses);

}  // namespace tarnvex
