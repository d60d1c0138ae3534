#include "common/line_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/failing_stream.h"

namespace tarnvex {
namespace {

std::vector<std::string> ReadAll(const std::string& input, std::size_t limit) {
    std::istringstream stream(input);
    LineReader reader{stream, limit};
    std::vector<std::string> lines;
    std::string line;
    while (reader.ReadLine(line))
        lines.push_back(line);
    EXPECT_FALSE(reader.Failed());
    return lines;
}

using Lines = std::vector<std::string>;

TEST(LineReaderTest, ReadsLinesWithTheirLineFeed) {
    EXPECT_EQ(ReadAll("", kBbsLineLimit), Lines{});
    EXPECT_EQ(ReadAll("a\nb", kBbsLineLimit), (Lines{"a\n", "b"}));
    EXPECT_EQ(ReadAll("a\n\nb\n", kBbsLineLimit), (Lines{"a\n", "\n", "b\n"}));
}

TEST(LineReaderTest, CrBeforeLineFeedBelongsToTheLineEnd) {
    EXPECT_EQ(ReadAll("a\r\nb\r\n", kBbsLineLimit), (Lines{"a\n", "b\n"}));
    // Any other CR is an ordinary character.
    EXPECT_EQ(ReadAll("a\rb\r\r\nc\r", kBbsLineLimit), (Lines{"a\rb\r\n", "c\r"}));
}

TEST(LineReaderTest, LongLinesComeInPiecesOfTheLimit) {
    const std::string line300(300, 'x');
    EXPECT_EQ(ReadAll(line300 + "\n", kConfigLineLimit),
              (Lines{std::string(254, 'x'), std::string(46, 'x') + "\n"}));
    // 253 characters and the line feed fit into one read.
    EXPECT_EQ(ReadAll(std::string(253, 'x') + "\nz", kConfigLineLimit),
              (Lines{std::string(253, 'x') + "\n", "z"}));
    EXPECT_EQ(ReadAll(std::string(600, 'y'), kBbsLineLimit),
              (Lines{std::string(510, 'y'), std::string(90, 'y')}));
}

TEST(LineReaderTest, CrLfAcrossAReadBoundaryCountsAsOneLineFeed) {
    // The CR is dropped before the limit is counted, as a text-mode read would.
    EXPECT_EQ(ReadAll(std::string(253, 'x') + "\r\nz", kConfigLineLimit),
              (Lines{std::string(253, 'x') + "\n", "z"}));
    EXPECT_EQ(ReadAll(std::string(254, 'x') + "\r\nz", kConfigLineLimit),
              (Lines{std::string(254, 'x'), "\n", "z"}));
}

TEST(LineReaderTest, EveryOtherBytePassesThrough) {
    const std::string bytes("\0\x1a\x84\xff\t", 5);
    EXPECT_EQ(ReadAll(bytes + "\n", kBbsLineLimit), (Lines{bytes + "\n"}));
}

TEST(LineReaderTest, LineNumbersCountFileLinesNotPieces) {
    std::istringstream stream("a\n" + std::string(600, 'x') + "\r\nb\n\nc");
    LineReader reader{stream, kBbsLineLimit};
    std::string line;
    std::vector<std::int32_t> numbers;
    while (reader.ReadLine(line))
        numbers.push_back(reader.LineNumber());
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{1, 2, 2, 3, 4, 5}));
}

TEST(LineReaderTest, ReadErrorIsNoEndOfFile) {
    // Fails in the first line, right behind a CR, at a block boundary and at the last byte.
    const std::string text = "a\r\nb\n" + std::string(70000, 'x') + "\nlast\n";
    for (std::size_t failAt :
         {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{65536}, text.size() - 1}) {
        FailingStream stream(text, failAt);
        LineReader reader{stream, kBbsLineLimit};
        std::string line;
        std::size_t read = 0;
        while (reader.ReadLine(line))
            read += line.size();
        EXPECT_TRUE(reader.Failed()) << failAt;
        EXPECT_LE(read, failAt);  // nothing past the failure, not even a half line at its end
        EXPECT_FALSE(reader.ReadLine(line));
    }
    FailingStream whole(text, text.size());
    LineReader reader{whole, kBbsLineLimit};
    std::string line;
    while (reader.ReadLine(line)) {
    }
    EXPECT_FALSE(reader.Failed());
}

}  // namespace
}  // namespace tarnvex
