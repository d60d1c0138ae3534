// The area manager's list: one `echoarea` line per area, with tag, group letter, an optional
// access number and a description.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace tarnvex {

constexpr std::int32_t kNoAccessNumber = -1;
constexpr std::string_view kDefaultDescription = "KEINE BESCHREIBUNG - INFORMIERE SYSOP";

// The console warnings about an `echoarea` line. A line without tag or group letter is
// skipped; one without description gets the default description.
enum class AreaWarning { None, NoTag, BadLine, NoDescription };

struct AreaLine {
    std::string tag;  // upper-cased
    char groupLetter = 0;
    std::int32_t accessNumber = kNoAccessNumber;
    std::string description;
    AreaWarning warning = AreaWarning::None;  // what the console was told about this line
};

// Parses one line as read from the area list (its line feed may still be there). Prints the
// progress line and any warning to `console`, flushing after each, and notes the warning in
// `area.warning`. Returns true and fills `area` for an accepted line; `area` is reused from line
// to line so that its text keeps its capacity.
bool ParseAreaLine(std::string_view line, bool stripColonPrefix, std::ostream& console,
                   AreaLine& area);

// The text of a warning as the console shows it, without its "Warning: " and line breaks.
void AppendAreaWarning(std::string& out, AreaWarning warning, std::string_view tag);

// Removes a short prefix ending in a colon ("NET: Allgemeines" becomes "Allgemeines").
void RemoveColonPrefix(std::string& description);

}  // namespace tarnvex
