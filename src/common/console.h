// The console: everything the program reports goes to standard output, flushed at once, so that
// a batch job's log shows each message the moment it happens.
#pragma once

#include <ostream>
#include <string_view>

namespace tarnvex {

// "\nWarning: <text>\n": a warning starts on a line of its own, also behind a progress line.
void PrintWarning(std::ostream& console, std::string_view text);

// "Area: <tag>" and a carriage return, so that the next one overwrites it.
void PrintProgress(std::ostream& console, std::string_view tag);

}  // namespace tarnvex
