// Line reading as the BBS's text files expect it: a line ends at a line feed, a CR directly
// before it belongs to the line end, and one read takes at most a fixed number of characters
// (the line feed included); the rest of a longer line comes back as a line of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace tarnvex {

constexpr std::size_t kConfigLineLimit = 254;  // the converter configuration file
constexpr std::size_t kBbsLineLimit = 510;     // area list, system control file, tosser config

// Reads through a buffer of its own, so that a line costs a few block copies, not a call per byte.
class LineReader {
  public:
    LineReader(std::istream& input, std::size_t lineLimit);

    // Reads the next line into `line`, its line feed kept when it fits. Returns false at the end
    // of the input and at a read error, which `Failed` then tells apart.
    bool ReadLine(std::string& line);

    // True once a read has failed: what was read is not the whole file, and no further line comes.
    bool Failed() const { return failed_; }

    // The number in the file, from 1, of the line last read; the rest of an over-long line keeps
    // the number of the line it belongs to.
    std::int32_t LineNumber() const { return lineNumber_; }

  private:
    bool Refill();

    std::istream& stream_;
    std::size_t limit_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool failed_ = false;
    std::int32_t lineNumber_ = 0;
    bool atLineStart_ = true;
};

}  // namespace tarnvex
