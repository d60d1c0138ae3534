// The buffered line reader against a plain byte-by-byte reading of the same rules, the rest of
// an over-long line passed over included. The input is
// placed right before the reader's 64 KiB block boundary, where a line, or a CR and its line
// feed, can be split between two reads.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "common/line_reader.h"
#include "fuzz_input.h"

namespace {

// The reader's block size; a change there only moves the boundary away from the input.
constexpr std::size_t kBlockSize = 64 * 1024;

struct ReferenceLine {
    std::string text;
    std::uint64_t cut = 0;  // characters of the line passed over, its line end not counted
};

std::vector<ReferenceLine> ReferenceLines(std::string_view text, std::size_t limit) {
    std::vector<ReferenceLine> lines;
    std::size_t i = 0;
    while (i < text.size()) {
        ReferenceLine line;
        while (line.text.size() < limit && i < text.size()) {
            const char c = text[i++];
            if (c == '\r' && i < text.size() && text[i] == '\n') {
                ++i;
                line.text.push_back('\n');
                break;
            }
            line.text.push_back(c);
            if (c == '\n') break;
        }
        if (line.text.size() == limit && line.text.back() != '\n') {
            // The rest of the line up to its line feed, which a CR before it belongs to.
            const std::size_t start = i;
            while (i < text.size() && text[i] != '\n')
                ++i;
            std::size_t end = i;
            if (i < text.size()) {
                ++i;
                if (end > start && text[end - 1] == '\r') --end;
            }
            line.cut = end - start;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::size_t limit = (data[0] & 1) ? tarnvex::kBbsLineLimit : tarnvex::kConfigLineLimit;
    // How far before the boundary the input starts, and the length of the filler's lines.
    const std::size_t lead = data[1] % 64 + 1;
    const std::size_t fillerLine = data[0] >> 1;
    const std::string_view input(reinterpret_cast<const char*>(data) + 2, size - 2);

    std::string text;
    text.reserve(kBlockSize + input.size());
    while (text.size() + lead < kBlockSize) {
        text.push_back((fillerLine != 0 && text.size() % (fillerLine + 1) == fillerLine) ? '\n'
                                                                                         : 'x');
    }
    text.append(input);

    std::istringstream stream(text);
    tarnvex::LineReader reader(stream, limit);
    std::string line;
    std::size_t count = 0;
    const std::vector<ReferenceLine> expected = ReferenceLines(text, limit);
    while (reader.ReadLine(line)) {
        TARNVEX_FUZZ_CHECK(count < expected.size());
        TARNVEX_FUZZ_CHECK(line == expected[count].text);
        TARNVEX_FUZZ_CHECK(reader.CutLength() == expected[count].cut);
        TARNVEX_FUZZ_CHECK(reader.LineNumber() == static_cast<std::int64_t>(count) + 1);
        ++count;
    }
    TARNVEX_FUZZ_CHECK(count == expected.size());
    TARNVEX_FUZZ_CHECK(!reader.Failed());
    return 0;
}
