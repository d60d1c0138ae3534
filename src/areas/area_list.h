// The area manager's list: one `echoarea` line per area, with tag, group letter, an optional
// access number and a description.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/warning.h"

namespace tarnvex {

constexpr std::int32_t kNoAccessNumber = -1;

struct AreaLine {
    std::string tag;  // upper-cased
    char groupLetter = 0;
    // The whole group word, where groups are words (a fidoconfig's); empty otherwise. Points
    // into what the line was read from.
    std::string_view group;
    std::int32_t accessNumber = kNoAccessNumber;
    // Points into the line it was read from, which must outlive it, or is the catalogue's
    // DefaultDescription.
    std::string_view description;
};

// What one line of the area list gave. A line without tag or group letter is skipped with a
// warning; one without description gets the default description and a warning. A first word
// that is `echoarea` mistyped is a warning as well.
struct ParsedAreaLine {
    bool hasTag = false;             // an `echoarea` line with a tag: the run shows its progress
    bool accepted = false;           // `area` holds the line
    std::optional<Warning> warning;  // without file and line
};

// Parses one line as read from the area list (its line feed may still be there) into `area`,
// which is reused from line to line so that its tag keeps its capacity.
ParsedAreaLine ParseAreaLine(std::string_view line, bool stripColonPrefix, AreaLine& area);

// The warning for an area without description, which gets the German DefaultDescription (the
// run puts the one of its language): without file and line.
Warning MissingDescriptionWarning(std::string_view tag);

// Removes a short prefix ending in a colon ("NET: Allgemeines" becomes "Allgemeines").
void RemoveColonPrefix(std::string_view& description);

}  // namespace tarnvex
