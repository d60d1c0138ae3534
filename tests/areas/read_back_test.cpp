/*
 * Follows a written area file on its way back in: the stream is read whole, the text is split into
 * blocks, blocks are chained by tag, and two blocks are compared field by field. The inputs are
 * built from kHeader, whose CREATED BY line marks a file as TARNVEX's, and from Block2, which adds
 * one Maximus 2 block. Problems come back as German texts with a line number, so the exact number
 * of lines in these two helpers is part of what the tests expect.
 */
#include "areas/read_back.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/failing_stream.h"

namespace tarnvex {
namespace {

constexpr std::string_view kHeader =
    "%\r\n%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator\r\n%\r\n";

std::string Block2(std::string_view name, std::string_view tag, std::string_view info) {
    return "%\r\nAREA " + std::string(name) + "\r\n    MsgAccess    Normal\r\n" +
           "    Type         Squish\r\n    MsgName      " + std::string(tag) +
           "\r\n    MsgInfo      " + std::string(info) +
           "\r\n    Echomail     D:\\X\r\nEnd Area\r\n%\r\n";
}

TEST(SplitBlocksTest, OursInBothFormats) {
    const std::string two = std::string(kHeader) + Block2("F001", "ONE.GER", "Eins") +
                            Block2("F002", "TWO.GER", "Zwei");
    const BlockText blocks = SplitBlocks(two, true);
    EXPECT_EQ(blocks.problem, "");
    ASSERT_EQ(blocks.blocks.size(), 2u);
    EXPECT_EQ(blocks.format, &kMaximus2Format);
    EXPECT_EQ(blocks.blocks[1].name, "F002");
    EXPECT_EQ(blocks.blocks[1].tag, "TWO.GER");
    // A block's text runs from its AREA line through End Area with the line end, 11 and 10
    // characters here; the % lines around it are left out.
    EXPECT_EQ(blocks.blocks[1].text.substr(0, 11), "AREA F002\r\n");
    EXPECT_EQ(blocks.blocks[1].text.substr(blocks.blocks[1].text.size() - 10), "End Area\r\n");

    // This body ends its lines with LF alone behind a CR LF header, and both must be accepted. The
    // tag comes from Tag here, from MsgName in the other format.
    const std::string three = std::string(kHeader) +
                              "%\nMsgArea A1\n        ACS     Normal\n        Tag     ONE.GER\n"
                              "End MsgArea\n%\n";
    const BlockText max3 = SplitBlocks(three, true);
    EXPECT_EQ(max3.problem, "");
    EXPECT_EQ(max3.format, &kMaximus3Format);
    ASSERT_EQ(max3.blocks.size(), 1u);
    EXPECT_EQ(max3.blocks[0].tag, "ONE.GER");
}

// A problem inside a block is reported at the line where the block begins, not where it was
// noticed. Cutting 15 characters removes the closing %, End Area and the line end before it. A
// well-formed block without the header is refused as well.
TEST(SplitBlocksTest, WhatIsNotReadAsBlocks) {
    const std::string block = Block2("F001", "ONE.GER", "Eins");
    const struct {
        std::string text;
        const char* problem;
    } cases[] = {
        {"", "nicht von TARNVEX (keine Zeile %CREATED BY TARNVEX)"},
        {"; von Hand\nArea 1\n    MsgName X\nEnd Area\n",
         "nicht von TARNVEX (keine Zeile %CREATED BY TARNVEX)"},
        {block, "nicht von TARNVEX (keine Zeile %CREATED BY TARNVEX)"},
        {std::string(kHeader) + block.substr(0, block.size() - 15), "Zeile 5: Block ohne End Area"},
        {std::string(kHeader) + "%\r\nAREA F001\r\nAREA F002\r\n    MsgName X\r\nEnd Area\r\n",
         "Zeile 5: Block ohne End Area"},
        {std::string(kHeader) + "%\r\nAREA F001\r\n    MsgInfo X\r\nEnd Area\r\n",
         "Zeile 5: Block ohne MsgName"},
        {std::string(kHeader) + block + "Include OTHER.CTL\r\n",
         "Zeile 13: Zeile ausserhalb eines Blocks"},
        {std::string(kHeader) + block + "MsgArea A1\r\n        Tag X\r\nEnd MsgArea\r\n",
         "Zeile 13: AREA- und MsgArea-Bloecke gemischt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitBlocks(c.text, true).problem, c.problem) << c.text;
    // A header and no block: a file that can be compared with, holding no area.
    EXPECT_EQ(SplitBlocks(kHeader, true).problem, "");
}

TEST(ReadBackTest, WholeFileAndFailedRead) {
    std::istringstream stream(std::string(kHeader) + Block2("F001", "ONE.GER", "Eins"));
    const ReadBackFile file = ReadBack(stream);
    EXPECT_FALSE(file.readFailed);
    EXPECT_EQ(file.Text(), std::string(kHeader) + Block2("F001", "ONE.GER", "Eins"));

    // A read that breaks off has to be told apart from a short file, or a part would be taken for
    // the whole.
    FailingStream failing(std::string(200000, 'x'), 100000);
    EXPECT_TRUE(ReadBack(failing).readFailed);
}

TEST(BlocksByTagTest, ChainsBlocksOfOneTag) {
    const std::vector<ReadBlock> blocks = {
        {"F001", "ONE", {}}, {"F002", "TWO", {}}, {"G001", "ONE", {}}, {"G002", "THREE", {}}};
    // The chain works with indexes into the vector: ONE starts at 0, goes on at 2 and ends there.
    // kNone stands both for the end of a chain and for an unknown tag, and tags are compared with
    // case.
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
    // Only fields that differ are listed, with an empty string for a side that lacks the field.
    // Public Only is joined to the type, Twit Read-Only counts as the read-only field, and a line
    // that fits no field goes to Other. Origin is equal on both sides and so does not appear.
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
