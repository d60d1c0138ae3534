// What the system decides beyond its files: the local time and the line end of its text.
#pragma once

#include <ctime>
#include <string_view>

namespace tarnvex {

// The line end of the system's own text files, as a sysop's tools expect them in a log: CR LF
// on Windows, LF elsewhere.
std::string_view NativeLineEnd();

// `now` in the local time zone.
std::tm LocalTime(std::time_t now);

}  // namespace tarnvex
