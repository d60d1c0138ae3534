#include "common/line_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace tarnvex {
namespace {

std::vector<std::string> ReadAll(const std::string& input, std::size_t limit) {
    std::istringstream stream(input);
    LineReader reader{stream, limit};
    std::vector<std::string> lines;
    std::string line;
    while (ReadLine(reader, line))
        lines.push_back(line);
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

}  // namespace
}  // namespace tarnvex
