// What the system decides beyond its files: the local time, the line end of its text, where a
// relative path starts.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace tarnvex {

// The line end of the system's own text files, as a sysop's tools expect them in a log: CR LF
// on Windows, LF elsewhere.
std::string_view NativeLineEnd();

// `now` in the local time zone.
std::tm LocalTime(std::time_t now);

// The working directory, from which relative paths are taken; empty when the system cannot say.
std::string WorkingDirectory();

// The separator of the parts of a path, '/' or '\\', and the system's name as a Husky
// configuration's [OS] says it: "UNIX" or "WIN".
char PathSeparator();
std::string_view SystemName();

// Whether `path` names its file without the working directory: from the root, or on Windows
// with a drive or as a network path.
bool IsAbsolutePath(std::string_view path);

// Whether standard output is a terminal a person watches, not a pipe or a file.
bool StandardOutputIsTerminal();

}  // namespace tarnvex
