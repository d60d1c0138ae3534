// Looking areas up in the tosser configuration: message-base path, Squish flag, address index.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "bbsfiles/system_control.h"
#include "common/text.h"

namespace tarnvex {

struct TosserArea {
    // Empty when the tosser does not store the area. Points into the TosserIndex it came from.
    std::string_view messageBasePath;
    bool squishFormat = false;
    std::int32_t addressIndex = 0;
};

// The `echoarea` lines of a tosser configuration, each found by its tag: the file is read once
// and every lookup is answered from memory, since re-reading it per area would make a run
// quadratic in the number of areas. Of several lines of one tag the first counts.
class TosserIndex {
  public:
    // Reads the whole configuration; nothing when a read fails before its end.
    static std::optional<TosserIndex> Read(std::istream& stream);

    // The line of `tag` (compared without case), newline cut off, or nothing.
    std::optional<std::string_view> LineOf(std::string_view tag) const;

  private:
    TosserIndex() = default;

    std::vector<char> text_;  // the lines back to back; its buffer never moves once built
    std::unordered_map<std::string_view, std::string_view, NoCaseHash, NoCaseEqual> lineOfTag_;
};

// The result for one matching tosser line (newline already cut off).
TosserArea ParseTosserLine(std::string_view line, const AddressList& addresses);

// The result for a tag; an empty path when the tosser has no line for it.
TosserArea LookupTosserArea(const TosserIndex& index, std::string_view tag,
                            const AddressList& addresses);

}  // namespace tarnvex
