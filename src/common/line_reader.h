// Line reading as the BBS's text files expect it: a line ends at a line feed, a CR directly
// before it belongs to the line end, and one read takes at most a fixed number of characters
// (the line feed included); the rest of a longer line comes back as a line of its own.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

namespace tarnvex {

constexpr std::size_t kConfigLineLimit = 254;  // the converter configuration file
constexpr std::size_t kBbsLineLimit = 510;     // area list, system control file, tosser config

// Reads through a buffer of its own, so that a line costs a few block copies, not a call per byte.
struct LineReader {
    std::istream& stream;
    std::size_t limit;
    std::vector<char> buffer;
    std::size_t begin = 0;
    std::size_t end = 0;

    LineReader(std::istream& input, std::size_t lineLimit);
};

// Reads the next line into `line`, its line feed kept when it fits. Returns false at the end of
// the input; a read error counts as the end.
bool ReadLine(LineReader& reader, std::string& line);

}  // namespace tarnvex
