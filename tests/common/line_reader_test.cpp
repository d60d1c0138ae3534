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

TEST(LineReaderTest, AByteOrderMarkIsSkippedAtTheStartOnly) {
    constexpr const char* kBom = "\xEF\xBB\xBF";
    const struct {
        std::string input;
        Lines lines;
        bool skipped;
    } cases[] = {
        {std::string(kBom) + "echoarea A\r\nb\n", Lines{"echoarea A\n", "b\n"}, true},
        // The mark alone is a first line, empty: what notes the mark notes it at line 1.
        {"\xEF\xBB\xBF", Lines{""}, true},
        {"\xEF\xBB\xBF\n", Lines{"\n"}, true},
        {"\xEF\xBBx\n", Lines{"\xEF\xBBx\n"}, false},  // not the whole mark
        {"a\n\xEF\xBB\xBF\x62\n", Lines{"a\n", "\xEF\xBB\xBF\x62\n"}, false},
        // The limit counts from behind the mark.
        {"\xEF\xBB\xBF" + std::string(254, 'x'), Lines{std::string(254, 'x')}, true},
    };
    for (const auto& c : cases) {
        std::istringstream stream(c.input);
        LineReader reader{stream, kConfigLineLimit};
        Lines lines;
        std::string line;
        while (reader.ReadLine(line))
            lines.push_back(line);
        EXPECT_EQ(lines, c.lines) << c.input;
        EXPECT_EQ(reader.SkippedByteOrderMark(), c.skipped) << c.input;
        EXPECT_EQ(reader.CutLength(), 0U) << c.input;
    }
}

TEST(LineReaderTest, OnlyTheFirstPieceOfALongLineIsRead) {
    const struct {
        std::string input;
        std::size_t limit;
        Lines lines;
        std::vector<std::uint64_t> cut;  // per line read
    } cases[] = {
        {std::string(300, 'x') + "\nnext\n",
         kConfigLineLimit,
         Lines{std::string(254, 'x'), "next\n"},
         {46, 0}},
        // 253 characters and the line feed fit into one read.
        {std::string(253, 'x') + "\nz",
         kConfigLineLimit,
         Lines{std::string(253, 'x') + "\n", "z"},
         {0, 0}},
        {std::string(600, 'y'), kBbsLineLimit, Lines{std::string(510, 'y')}, {90}},
        // The CR is dropped before the limit is counted, as a text-mode read would.
        {std::string(253, 'x') + "\r\nz",
         kConfigLineLimit,
         Lines{std::string(253, 'x') + "\n", "z"},
         {0, 0}},
        // Only the line end was left: nothing was cut.
        {std::string(254, 'x') + "\r\nz",
         kConfigLineLimit,
         Lines{std::string(254, 'x'), "z"},
         {0, 0}},
        {std::string(256, 'x') + "\r\r\n", kConfigLineLimit, Lines{std::string(254, 'x')}, {3}},
        // A tail that looks like a setting stays part of its comment.
        {"; " + std::string(252, '-') + " echoctl ELSEWHERE.CTL\r\nPAD 3\r\n",
         kConfigLineLimit,
         Lines{"; " + std::string(252, '-'), "PAD 3\n"},
         {22, 0}},
        // Across read blocks, a hundred thousand characters.
        {"a" + std::string(100000, 'z') + "\nb\n",
         kBbsLineLimit,
         Lines{"a" + std::string(509, 'z'), "b\n"},
         {99491, 0}},
    };
    for (const auto& c : cases) {
        std::istringstream stream(c.input);
        LineReader reader{stream, c.limit};
        Lines lines;
        std::vector<std::uint64_t> cut;
        std::string line;
        while (reader.ReadLine(line)) {
            lines.push_back(line);
            cut.push_back(reader.CutLength());
        }
        EXPECT_EQ(lines, c.lines) << c.input.substr(0, 20);
        EXPECT_EQ(cut, c.cut) << c.input.substr(0, 20);
    }
}

TEST(LineReaderTest, CutWarningSaysWhatWasPassedOver) {
    std::istringstream stream("x\n; " + std::string(252, '-') + " echoctl\tELSEWHERE.CTL\n");
    LineReader reader{stream, kConfigLineLimit};
    std::string line;
    ASSERT_TRUE(reader.ReadLine(line) && reader.ReadLine(line));
    const Warning warning = LineCutWarning(reader);
    EXPECT_EQ(warning.line, 2);
    EXPECT_EQ(warning.text,
              "Zeile zu lang - 22 Zeichen ab \" echoctl<TAB>ELSEWHERE.C...\" ignoriert !");
}

TEST(LineReaderTest, CutTextShowsNoCrOfTheLineEnd) {
    struct Case {
        std::string input;
        std::string text;
        std::string end;  // the last characters passed over
    };
    const std::string tail = " Zeichen ab \"";
    const Case cases[] = {
        {std::string(254, 'x') + "l\r\n", "1" + tail + "l\" ignoriert !", "l"},
        {std::string(254, 'x') + "l\r\nnext\n", "1" + tail + "l\" ignoriert !", "l"},
        // A CR that ends no line is part of the text.
        {std::string(254, 'x') + "l\rm\r\n", "3" + tail + "l?m\" ignoriert !", "l\rm"},
        // The CR is the last byte of a read block, its line feed the first of the next.
        {std::string(65535 - 2, 'x') + "ab\r\n",
         "65281" + tail + "xxxxxxxxxxxxxxxxxxxx...\" ignoriert !", std::string(18, 'x') + "ab"},
        // The same CR before more text: part of it.
        {std::string(65535 - 2, 'x') + "ab\r\\\n",
         "65283" + tail + "xxxxxxxxxxxxxxxxxxxx...\" ignoriert !", std::string(16, 'x') + "ab\r\\"},
        {std::string(254 + 19, 'x') + "\r\n", "19" + tail + std::string(19, 'x') + "\" ignoriert !",
         std::string(19, 'x')},
        {std::string(254, 'x') + " \\\r", "3" + tail + " \\?\" ignoriert !", " \\\r"},
    };
    for (const Case& c : cases) {
        std::istringstream stream(c.input);
        LineReader reader{stream, kConfigLineLimit};
        std::string line;
        ASSERT_TRUE(reader.ReadLine(line));
        EXPECT_EQ(LineCutWarning(reader).text, "Zeile zu lang - " + c.text) << c.input.size();
        EXPECT_EQ(reader.CutEnd(), c.end) << c.input.size();
    }
}

TEST(LineReaderTest, EveryOtherBytePassesThrough) {
    const std::string bytes("\0\x1a\x84\xff\t", 5);
    EXPECT_EQ(ReadAll(bytes + "\n", kBbsLineLimit), (Lines{bytes + "\n"}));
}

TEST(LineReaderTest, LineNumbersCountFileLines) {
    std::istringstream stream("a\n" + std::string(600, 'x') + "\r\nb\n\nc");
    LineReader reader{stream, kBbsLineLimit};
    std::string line;
    std::vector<std::int64_t> numbers;
    while (reader.ReadLine(line))
        numbers.push_back(reader.LineNumber());
    EXPECT_EQ(numbers, (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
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
        EXPECT_EQ(reader.ReadStatus().ToString(), FailingBuffer::Failure().ToString()) << failAt;
        EXPECT_LE(read, failAt);  // nothing past the failure, not even a half line at its end
        EXPECT_FALSE(reader.ReadLine(line));
    }
    FailingStream whole(text, text.size());
    LineReader reader{whole, kBbsLineLimit};
    std::string line;
    while (reader.ReadLine(line)) {
    }
    EXPECT_FALSE(reader.Failed());
    EXPECT_TRUE(reader.ReadStatus());
}

}  // namespace
}  // namespace tarnvex
