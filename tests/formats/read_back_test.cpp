/*
 * Checks how a written area file is split into blocks, looked up by tag and compared field by
 * field. SplitBlocks gives views into the text it was handed, so the tests keep that text in a
 * named string while they use the blocks. CompareBlocks then takes two such block texts, and
 * BlocksByTag works on the list of blocks by position. Many expected texts are cut from the
 * builders' output by byte counts, so the builders and those counts have to change together.
 */
#include "formats/read_back.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/failing_stream.h"

namespace tarnvex {
namespace {

constexpr std::string_view kHeader =
    "%\r\n%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator\r\n%\r\n";

// Nine lines, ending in "End Area\r\n" (10 bytes) and "%\r\n" (3 bytes). Cutting 13 bytes off the
// end therefore takes away both, and starting at 3 skips the first "%\r\n".
std::string Block2(std::string_view name, std::string_view tag, std::string_view info) {
    return "%\r\nAREA " + std::string(name) + "\r\n    MsgAccess    Normal\r\n" +
           "    Type         Squish\r\n    MsgName      " + std::string(tag) +
           "\r\n    MsgInfo      " + std::string(info) +
           "\r\n    Echomail     D:\\X\r\nEnd Area\r\n%\r\n";
}

TEST(SplitBlocksTest, OursInBothFormats) {
    const std::string two = std::string(kHeader) + Block2("F001", "ONE.GER", "Eins") +
                            Block2("F002", "TWO.GER", "Zwei");
    // With true, a text without the CREATED BY line is refused with a problem; false, used further
    // down for the text of one area, reads the blocks without that line.
    const BlockText blocks = SplitBlocks(two, true);
    EXPECT_EQ(blocks.problem, "");
    ASSERT_EQ(blocks.blocks.size(), 2u);
    EXPECT_EQ(blocks.format, &kMaximus2Format);
    EXPECT_EQ(blocks.blocks[1].name, "F002");
    EXPECT_EQ(blocks.blocks[1].tag, "TWO.GER");
    EXPECT_EQ(blocks.blocks[1].text.substr(0, 11), "AREA F002\r\n");
    EXPECT_EQ(blocks.blocks[1].text.substr(blocks.blocks[1].text.size() - 10), "End Area\r\n");

    // The header has CR LF and the block bare LF, so both line ends have to work within one file.
    // The tag stands behind Tag here, not MsgName.
    const std::string three = std::string(kHeader) +
                              "%\nMsgArea A1\n        ACS     Normal\n        Tag     ONE.GER\n"
                              "End MsgArea\n%\n";
    const BlockText max3 = SplitBlocks(three, true);
    EXPECT_EQ(max3.problem, "");
    EXPECT_EQ(max3.format, &kMaximus3Format);
    ASSERT_EQ(max3.blocks.size(), 1u);
    EXPECT_EQ(max3.blocks[0].tag, "ONE.GER");
}

TEST(SplitBlocksTest, AFileNotOursIsNotRead) {
    // The last text shows that the header has to stand before the first block; a comment line
    // above the header, as in the next test, does no harm.
    const std::string block = Block2("F001", "ONE.GER", "Eins");
    for (const std::string& text :
         {std::string(), std::string("; von Hand\nArea 1\n    MsgName X\nEnd Area\n"), block,
          block + std::string(kHeader)}) {
        const BlockText read = SplitBlocks(text, true);
        EXPECT_EQ(read.problem, "nicht von TARNVEX (keine Zeile %CREATED BY TARNVEX)") << text;
        EXPECT_TRUE(read.blocks.empty()) << text;
    }
    // A header and no block: a file that can be compared with, holding no area.
    EXPECT_EQ(SplitBlocks(kHeader, true).problem, "");
}

// "F001=ONE.GER F002=" for the blocks read, the second without a tag.
std::string NamesAndTags(const BlockText& read) {
    std::string text;
    for (const ReadBlock& block : read.blocks) {
        if (!text.empty()) text += ' ';
        text += std::string(block.name) + '=' + std::string(block.tag);
    }
    return text;
}

TEST(SplitBlocksTest, AHandEditedFileIsReadAsFarAsItCan) {
    const std::string one = Block2("F001", "ONE.GER", "Eins");
    const std::string two = Block2("F002", "TWO.GER", "Zwei");
    const std::string noEnd = one.substr(0, one.size() - 13) + "%\r\n";  // End Area taken out
    const struct {
        std::string text;
        const char* blocks;
        std::int64_t untagged;
        const char* unread;
    } cases[] = {
        {noEnd + two, "F001=ONE.GER F002=TWO.GER", 0, ""},
        {one + noEnd, "F001=ONE.GER F001=ONE.GER", 0, ""},
        {"; von Hand\r\n" + std::string(kHeader) + one + "Include OTHER.CTL\r\n   \r\n\r\n" + two,
         "F001=ONE.GER F002=TWO.GER", 0, ""},
        {one + "MsgArea A1\r\n        Tag     X\r\nEnd MsgArea\r\n", "F001=ONE.GER A1=X", 0, ""},
        {"AREA F001\r\n\tMsgName\tTAB.GER\r\nEnd Area\r\n", "F001=TAB.GER", 0, ""},
        // No tag line in the block, or its End line above it: counted, not found by tag.
        {one + "AREA F002\r\n    MsgInfo X\r\nEnd Area\r\n" + two,
         "F001=ONE.GER F002= F002=TWO.GER", 1, "Zeile 13: Block ohne MsgName"},
        {"AREA F003\r\nEnd Area\r\n    MsgName X\r\nMsgArea A1\r\n", "F003= A1=", 2,
         "Zeile 4: Block ohne MsgName"},
    };
    for (const auto& c : cases) {
        // The case that begins with ";" brings its own header behind the comment.
        const std::string text =
            c.text.substr(0, 1) == ";" ? c.text : std::string(kHeader) + c.text;
        const BlockText read = SplitBlocks(text, true);
        EXPECT_EQ(read.problem, "") << text;
        EXPECT_EQ(read.format, &kMaximus2Format) << text;
        EXPECT_EQ(NamesAndTags(read), c.blocks) << text;
        EXPECT_EQ(read.untagged, c.untagged) << text;
        EXPECT_EQ(read.unread, c.unread) << text;
    }
    // A block without its End line ends with its last line of its own.
    const std::string file = std::string(kHeader) + noEnd + two;  // the blocks' views point into it
    const BlockText read = SplitBlocks(file, true);
    ASSERT_EQ(read.blocks.size(), 2u);
    // From behind the first "%\r\n" up to where End Area stood: the closing "%\r\n" is not part of
    // the block. Compared with the complete block it gives no change, so an End line taken away is
    // not reported as a field.
    EXPECT_EQ(read.blocks[0].text, one.substr(3, one.size() - 16));
    EXPECT_EQ(CompareBlocks(read.blocks[0].text, one.substr(3, one.size() - 6)),
              std::vector<FieldChange>());
}

// "F1=ONE fido.F2=TWO": each Maximus 3 block's full name and tag.
std::string FullNamesAndTags(const BlockText& read) {
    std::string text;
    for (const ReadBlock& block : read.blocks) {
        if (!text.empty()) text += ' ';
        if (!block.division.empty()) text += std::string(block.division) + '.';
        text += std::string(block.name) + '=' + std::string(block.tag);
    }
    return text;
}

std::string Block3(std::string_view name, std::string_view tag) {
    return "%\r\nMsgArea " + std::string(name) + "\r\n        Tag     " + std::string(tag) +
           "\r\nEnd MsgArea\r\n%\r\n";
}

TEST(SplitBlocksTest, DivisionLinesNameTheBlocksBetweenThem) {
    const std::string begin = "MsgDivisionBegin fido Demoted . FidoNet Echos\r\n";
    const std::string end = "MsgDivisionEnd\r\n";
    const std::string one = Block3("F1", "ONE");
    // 16 bytes are "End MsgArea\r\n" (13) and "%\r\n" (3); the "%\r\n" is put back.
    const std::string noEnd = one.substr(0, one.size() - 16) + "%\r\n";  // End MsgArea taken out
    // The nested case opens fido, then lokal, so F1 is in fido.lokal. The first End line closes
    // lokal and leaves F2 in fido, the second closes fido, and the third finds nothing open, so X1
    // has no division.
    const struct {
        std::string text;
        const char* blocks;
    } cases[] = {
        {one + begin + Block3("F2", "TWO") + Block3("F3", "THREE") + end + Block3("X1", "OUT"),
         "F1=ONE fido.F2=TWO fido.F3=THREE X1=OUT"},
        // Nested, as Maximus allows: the names joined; an End line too many closes nothing.
        {begin + "MsgDivisionBegin\tlokal\tNormal . Lokal\r\n" + one + end + Block3("F2", "TWO") +
             end + end + Block3("X1", "OUT"),
         "fido.lokal.F1=ONE fido.F2=TWO X1=OUT"},
        // A block whose End line a hand took away ends at the division's line.
        {begin + noEnd + end + Block3("X1", "OUT"), "fido.F1=ONE X1=OUT"},
        // Not a division's line: indented, or another word.
        {"MsgDivisionBeginner x\r\n" + one + "  MsgDivisionEnd\r\n", "F1=ONE"},
    };
    for (const auto& c : cases) {
        const std::string text = std::string(kHeader) + c.text;
        const BlockText read = SplitBlocks(text, true);
        EXPECT_EQ(read.problem, "") << text;
        EXPECT_EQ(FullNamesAndTags(read), c.blocks) << text;
        EXPECT_EQ(read.untagged, 0) << text;
    }
    // The division's lines belong to no block; one area's text begins with its division's line.
    const std::string area = begin + noEnd;
    const BlockText read = SplitBlocks(area, false);
    ASSERT_EQ(read.blocks.size(), 1u);
    EXPECT_EQ(read.blocks[0].division, "fido");
    // Size minus 19 is the 3 bytes skipped in front and the 16 taken off behind.
    EXPECT_EQ(read.blocks[0].text, one.substr(3, one.size() - 19));
    const std::string file = std::string(kHeader) + begin + one + end;
    EXPECT_EQ(SplitBlocks(file, true).blocks[0].text, one.substr(3, one.size() - 6));
}

TEST(ReadBackTest, WholeFileAndFailedRead) {
    std::istringstream stream(std::string(kHeader) + Block2("F001", "ONE.GER", "Eins"));
    const ReadBackFile file = ReadBack(stream);
    EXPECT_FALSE(file.readFailed);
    EXPECT_EQ(file.Text(), std::string(kHeader) + Block2("F001", "ONE.GER", "Eins"));

    FailingStream failing(std::string(200000, 'x'), 100000);
    EXPECT_TRUE(ReadBack(failing).readFailed);
}

TEST(BlocksByTagTest, ChainsBlocksOfOneTag) {
    // ONE stands at positions 0 and 2, so First gives 0, Next(0) gives 2 and Next(2) gives kNone,
    // and four blocks make three tags. The lookup minds case: "one" is not found.
    const std::vector<ReadBlock> blocks = {
        {"F001", "ONE", {}}, {"F002", "TWO", {}}, {"G001", "ONE", {}}, {"G002", "THREE", {}}};
    const BlocksByTag byTag(blocks);
    EXPECT_EQ(byTag.Tags(), 3u);
    EXPECT_EQ(byTag.First("ONE"), 0u);
    EXPECT_EQ(byTag.Next(0), 2u);
    EXPECT_EQ(byTag.Next(2), BlocksByTag::kNone);
    EXPECT_EQ(byTag.First("THREE"), 3u);
    EXPECT_EQ(byTag.First("one"), BlocksByTag::kNone);
    EXPECT_EQ(byTag.First("FOUR"), BlocksByTag::kNone);
}

TEST(CompareBlocksTest, FieldsThatDiffer) {
    const std::string before =
        "AREA F001\r\n    MsgAccess    Normal\r\n    Type         Squish\r\n"
        "    MsgName      ONE\r\n    MsgInfo      Eins\r\n    Echomail     D:\\ONE\r\n"
        "    Public Only\r\n    Origin       0 Alt\r\nEnd Area\r\n";
    const std::string after =
        "AREA F002\r\n    MsgAccess    Normal\r\n    Type         *.MSG\r\n"
        "    MsgName      ONE\r\n    MsgInfo      Eins\r\n    Echomail     D:\\ONE\r\n"
        "    Twit         Read-Only\r\n    Origin       0 Alt\r\n    Extra Line\r\nEnd Area\r\n";
    // The order counts, as whole vectors are compared. Public Only is told as part of the type, so
    // losing it and going from Squish to *.MSG make one change. Twit is told as ReadOnly with its
    // run of blanks reduced to one, and a line of no known field falls under Other. Equal fields,
    // such as Origin, do not appear.
    const std::vector<FieldChange> expected = {
        {BlockField::Name, "F001", "F002"},
        {BlockField::Type, "Squish / Public Only", "*.MSG"},
        {BlockField::ReadOnly, "", "Twit Read-Only"},
        {BlockField::Other, "", "Extra Line"},
    };
    EXPECT_EQ(CompareBlocks(before, after), expected);
    EXPECT_EQ(CompareBlocks(before, before), std::vector<FieldChange>());
    // Only the columns differ: nothing to tell.
    const std::string spaced =
        "AREA F001\r\n  MsgAccess Normal\r\n  Type Squish\r\n  MsgName ONE\r\n  MsgInfo Eins\r\n"
        "  Echomail D:\\ONE\r\n  Public   Only\r\n  Origin 0 Alt\r\nEnd Area\r\n";
    EXPECT_EQ(CompareBlocks(before, spaced), std::vector<FieldChange>());
}

}  // namespace
}  // namespace tarnvex
