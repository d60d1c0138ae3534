/*
 * Pins byte for byte what WriteAreaBlock() and WriteControlFileHeader() append to a string for
 * Maximus 2.x, and how BlockWriter behaves when its room runs out. The block cases start from the
 * shared worked example, change some of its fields and compare the text that comes back. Expected
 * text is spelled with plain line feeds and goes through Crlf(), because the written lines end in
 * a carriage return and a line feed.
 */
#include "formats/area_block.h"

#include <gtest/gtest.h>

#include <string>

#include "formats/block_writer.h"
#include "formats/worked_block.h"

namespace tarnvex {
namespace {

struct Block : AreaBlock {
    Block() : AreaBlock(WorkedBlock()) {}

    std::string Write() const {
        std::string out;
        WriteAreaBlock(out, *this);
        return out;
    }
};

// The AREA line and everything up to the first line that differs between the cases.
std::string AreaLineOf(const std::string& block) {
    // A block without "AREA " makes `start` npos and substr() throws, so a missing line fails the
    // test. Blanks before the carriage return stay, which lets a case check "AREA E7  " with its
    // padding.
    const std::size_t start = block.find("AREA ");
    return block.substr(start, block.find('\r', start) - start);
}

TEST(WriteAreaBlockTest, HeaderHasThreeLinesInTheLanguage) {
    std::string out;
    WriteControlFileHeader(out, Language::Deutsch);
    EXPECT_EQ(out, Crlf("%\n%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator\n%\n"));
    out.clear();
    WriteControlFileHeader(out, Language::English);
    EXPECT_EQ(out, Crlf("%\n%CREATED BY TARNVEX 1.01 echomail area generator\n%\n"));
}

TEST(WriteAreaBlockTest, FullBlock) {
    Block block;
    EXPECT_EQ(block.Write(), Crlf("%\n"
                                  "AREA E007\n"
                                  "    MsgAccess    Worthy\n"
                                  "    Type         Squish\n"
                                  "    MsgName      DEMO.TALK\n"
                                  "    MsgInfo      DEMO.TALK - Talk about demos\n"
                                  "    Echomail     D:\\MSGS\\DEMOTALK\n"
                                  "    Use Realname\n"
                                  "    Twit         Read-Only\n"
                                  "    Disgrace     Read-Only\n"
                                  "    Limited      Read-Only\n"
                                  "    Normal       Read-Only\n"
                                  "    Worthy       Read-Only\n"
                                  "    Origin       2 North Gate\n"
                                  "End Area\n"
                                  "%\n"));
}

TEST(WriteAreaBlockTest, PlainVariant) {
    Block block;
    block.padWidth = 0;
    block.descriptionMode = DescriptionMode::Description;
    block.squishFormat = false;
    // Without readOnly the level left in the worked block has no effect: neither a plain Read-Only
    // line nor the list of levels appears below.
    block.attributes.readOnly = false;
    block.attributes.publicOnly = true;
    // An empty access keeps the MsgAccess line, with the four blanks behind the keyword.
    block.attributes.access = "";
    block.attributes.addressIndex = 0;
    EXPECT_EQ(block.Write(), Crlf("%\n"
                                  "AREA E7\n"
                                  "    MsgAccess    \n"
                                  "    Type         *.MSG\n"
                                  "    MsgName      DEMO.TALK\n"
                                  "    MsgInfo      Talk about demos\n"
                                  "    Echomail     D:\\MSGS\\DEMOTALK\n"
                                  "    Public Only\n"
                                  "    Use Realname\n"
                                  "    Origin       0 North Gate\n"
                                  "End Area\n"
                                  "%\n"));
}

TEST(WriteAreaBlockTest, MsgInfoTagAndNoOrigin) {
    Block block;
    block.descriptionMode = DescriptionMode::Tag;
    // Default attributes drop the Use Realname, Read-Only and Origin lines altogether, while
    // MsgAccess stays with an empty value.
    block.attributes = AreaAttributes{};
    EXPECT_EQ(block.Write(), Crlf("%\n"
                                  "AREA E007\n"
                                  "    MsgAccess    \n"
                                  "    Type         Squish\n"
                                  "    MsgName      DEMO.TALK\n"
                                  "    MsgInfo      DEMO.TALK\n"
                                  "    Echomail     D:\\MSGS\\DEMOTALK\n"
                                  "End Area\n"
                                  "%\n"));
}

TEST(WriteAreaBlockTest, AreaNumbers) {
    // A positive pad width fills with zeros up to that many digits and cuts nothing: width 3 turns
    // 7 into 007 but leaves 1234. A negative one puts blanks behind the number instead. An empty
    // prefix is written as one blank, hence the two blanks in "AREA  1".
    const struct {
        std::int32_t padWidth;
        std::int32_t number;
        const char* prefix;
        const char* line;
    } cases[] = {
        {0, 1, "E", "AREA E1"},       {0, 7, "E", "AREA E7"},   {3, 7, "E", "AREA E007"},
        {3, 1234, "E", "AREA E1234"}, {2, 99, "E", "AREA E99"}, {2, 100, "E", "AREA E100"},
        {-3, 7, "E", "AREA E7  "},    {-1, 7, "E", "AREA E7"},  {0, 1, "", "AREA  1"},
        {0, 1, "NET", "AREA NET1"},
    };
    for (const auto& c : cases) {
        Block block;
        block.padWidth = c.padWidth;
        block.number = c.number;
        block.prefix = c.prefix;
        EXPECT_EQ(AreaLineOf(block.Write()), c.line) << c.padWidth << " " << c.number;
    }
}

TEST(WriteAreaBlockTest, ReadOnlyLines) {
    // A known level yields its own line and those above it here. A line is 27 characters with its
    // line feed, counted before Crlf() lengthens it, so 4 * 27 = 108 characters end after the
    // Normal line.
    const std::string all =
        "    Twit         Read-Only\n    Disgrace     Read-Only\n    Limited      Read-Only\n"
        "    Normal       Read-Only\n    Worthy       Read-Only\n    Privil       Read-Only\n"
        "    Favored      Read-Only\n    Extra        Read-Only\n    Clerk        Read-Only\n";
    const struct {
        char level;
        std::string lines;
    } cases[] = {
        {0, "    Read-Only\n"},
        {'X', "    Read-Only\n"},
        {'1', "    Read-Only\n"},
        {'n', "    Read-Only\n"},  // exact case: levels arrive upper-cased
        {'T', "    Twit         Read-Only\n"},
        {'N', all.substr(0, std::size_t{4} * 27)},
        {'P', all.substr(0, std::size_t{6} * 27)},
        {'C', all},
    };
    for (const auto& c : cases) {
        Block block;
        block.attributes.readOnlyLevel = c.level;
        // Without real name and origin text, nothing but the read-only lines stands between
        // Echomail and End Area, the stretch compared below.
        block.attributes.realName = false;
        block.attributes.originText = "";
        const std::string written = block.Write();
        const std::size_t start = written.find("Echomail");
        const std::size_t from = written.find('\n', start) + 1;
        EXPECT_EQ(written.substr(from, written.find("End Area") - from), Crlf(c.lines)) << c.level;
    }
}

// The block is sized before it is written: the largest of every piece, behind what the buffer
// already holds.
TEST(WriteAreaBlockTest, LargestBlockAppendsWhole) {
    const std::string value(300, 'v');
    Block block;
    block.prefix = value;
    // The smallest 32-bit value, spelled as a difference because 2147483648 itself does not fit an
    // int. With its sign it takes 11 characters, so the pad width of -40 adds 29 blanks.
    block.number = -2147483647 - 1;
    block.padWidth = -40;
    block.tag = value;
    block.description = value;
    block.messageBasePath = value;
    block.attributes.access = value;
    block.attributes.publicOnly = true;
    block.attributes.readOnlyLevel = 'C';
    block.attributes.addressIndex = -2147483647 - 1;
    block.attributes.originText = value;
    std::string out = "before";
    WriteAreaBlock(out, block);
    EXPECT_EQ(out, "before" + Crlf("%\nAREA " + value + "-2147483648" + std::string(29, ' ') +
                                   "\n    MsgAccess    " + value + "\n    Type         Squish\n" +
                                   "    MsgName      " + value + "\n    MsgInfo      " + value +
                                   " - " + value + "\n    Echomail     " + value +
                                   "\n    Public Only\n    Use Realname\n"
                                   "    Twit         Read-Only\n    Disgrace     Read-Only\n"
                                   "    Limited      Read-Only\n    Normal       Read-Only\n"
                                   "    Worthy       Read-Only\n    Privil       Read-Only\n"
                                   "    Favored      Read-Only\n    Extra        Read-Only\n"
                                   "    Clerk        Read-Only\n    Origin       -2147483648 " +
                                   value + "\nEnd Area\n%\n"));
}

// A block that outgrows the room it was given gets more: nothing is written past the buffer
// (which the sanitizer build would catch), and what was written before stays.
TEST(BlockWriterTest, OutgrowingItsRoomMakesMore) {
    // No room covers the 1001 characters of the first two pieces: 0 is too small for '<', 1 is
    // used up by it, and 7 ends inside the long piece.
    for (const std::size_t room : {std::size_t{0}, std::size_t{1}, std::size_t{7}}) {
        std::string out = "before";
        BlockWriter writer(out, room);
        const std::string longPiece(1000, 'x');
        writer.Put('<');
        writer.Put(longPiece);
        // An offset, not a pointer, so it still marks the same place if the dashes make the buffer
        // move.
        const std::size_t mark = writer.Position();
        writer.PutRepeated('-', 600);
        // The sign counts towards the width: -42 at width 5 becomes "-0042".
        writer.PutPaddedNumber(-42, 5);
        EXPECT_EQ(writer.From(mark), std::string(600, '-') + "-0042") << room;
        // Drops the dashes and the padded number again, so the final text goes straight from the
        // long piece to the decimal.
        writer.CutTo(mark);
        writer.PutDecimal(-9223372036854775807 - 1);
        EXPECT_EQ(writer.Last(), '8');
        // `out` is compared after Finish(); until then the text is read through the writer, by
        // From() and Last().
        writer.Finish();
        EXPECT_EQ(out, "before<" + longPiece + "-9223372036854775808") << room;
    }
}

}  // namespace
}  // namespace tarnvex
