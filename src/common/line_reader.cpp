#include "common/line_reader.h"

#include <algorithm>
#include <cstring>

namespace tarnvex {
namespace {

constexpr std::size_t kReadBlockSize = std::size_t{64} * 1024;

bool Refill(LineReader& reader) {
    reader.stream.read(reader.buffer.data(), static_cast<std::streamsize>(reader.buffer.size()));
    reader.begin = 0;
    reader.end = static_cast<std::size_t>(reader.stream.gcount());
    return reader.end > 0;
}

}  // namespace

LineReader::LineReader(std::istream& input, std::size_t lineLimit)
    : stream(input), limit(lineLimit), buffer(kReadBlockSize) {}

bool ReadLine(LineReader& reader, std::string& line) {
    line.clear();
    while (line.size() < reader.limit) {
        if (reader.begin == reader.end && !Refill(reader)) break;
        const char* start = reader.buffer.data() + reader.begin;
        const std::size_t window = std::min(reader.limit - line.size(), reader.end - reader.begin);
        const char* lf = static_cast<const char*>(std::memchr(start, '\n', window));
        const char* runEnd = lf != nullptr ? lf : start + window;
        const char* cr = static_cast<const char*>(std::memchr(start, '\r', runEnd - start));
        const char* stop = cr != nullptr ? cr : runEnd;
        line.append(start, stop);
        reader.begin += static_cast<std::size_t>(stop - start);
        if (stop == start + window) continue;

        ++reader.begin;
        if (*stop == '\n') {
            line.push_back('\n');
            break;
        }
        // A CR: part of the line end only when a line feed follows, maybe in the next block.
        if (reader.begin == reader.end) Refill(reader);
        if (reader.begin < reader.end && reader.buffer[reader.begin] == '\n') {
            ++reader.begin;
            line.push_back('\n');
            break;
        }
        line.push_back('\r');
    }
    return !line.empty();
}

}  // namespace tarnvex
