/*
 * Checks the MsgArea blocks that MsgAreaWriter produces for SILT: their text, the findings in
 * MsgAreaResult, the warnings made from these, and the divisions that group blocks. Most cases for
 * single blocks go through the local Block, which builds a fresh writer for each call; its text is
 * the yardstick for a writer that serves several blocks and keeps state between them. Divisions
 * need an order of calls: WriteBlock() for the blocks of an area, AreaText() after them, and
 * WriteEnd() last, which brings out the blocks that waited.
 */
#include "formats/maximus3.h"

#include <gtest/gtest.h>

#include "common/console.h"

#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/text.h"
#include "config/group_rules.h"
#include "formats/area_format.h"
#include "formats/worked_block.h"

namespace tarnvex {
namespace {

// Long enough for any field to be too long.
const std::string kLongText(130, 'L');
// A view into kLongText, which lives as long as the program, so a block may keep it. substr()
// clamps, so a length beyond 130 gives 130 characters.
std::string_view Long(std::size_t length) {
    return std::string_view(kLongText).substr(0, length);
}

// A run whose configuration and addresses are those the block came from: its group rule, access,
// origin text and pad width, and its origin address at its address index.
MsgAreaWriter WriterFor(const AreaBlock& block) {
    Configuration configuration;
    configuration.settings.originText = std::string(block.attributes.originText);
    configuration.settings.padWidth = block.padWidth;
    GroupRule& rule = configuration.groupRules.emplace_back();
    rule.prefix = std::string(block.prefix);
    rule.access = std::string(block.attributes.access);
    AddressList addresses;
    if (block.attributes.addressIndex >= 0) {
        // The entries before the address stay empty strings: index 2 gives three entries with the
        // address last. A negative index leaves the table empty, so the writer finds no address
        // for it.
        addresses.resize(static_cast<std::size_t>(block.attributes.addressIndex) + 1);
        addresses.back() = std::string(block.originAddress);
    }
    return MsgAreaWriter(configuration, AddressTable(addresses));
}

// The console's words for the warnings about one block.
std::string ConsoleOf(const std::vector<Warning>& warnings) {
    // An empty list gives an empty string, which the cases without findings expect.
    std::ostringstream console;
    for (const Warning& warning : warnings)
        PrintWarning(console, warning.text);
    return console.str();
}

// The worked example of the 2.x writer's tests, with the address its index names.
struct Block : AreaBlock {
    // WriterFor() puts this address into the table at the block's index, so a case changes the
    // index or the address here and the table follows.
    Block() : AreaBlock(WorkedBlock()) { originAddress = "2:240/1234.5"; }

    std::string Write(MsgAreaResult* result = nullptr) const {
        std::string out;
        // A new writer for this one block: nothing kept from an earlier block can colour the text
        // or the result, which makes this the reference for the tests of a shared writer.
        const MsgAreaResult written = WriterFor(*this).Write(out, *this);
        if (result != nullptr) *result = written;
        return out;
    }

    std::string Warnings() const {
        std::string out;
        std::vector<Warning> warnings;
        // The block is written once more just for its MsgAreaResult, from which
        // AddMsgAreaWarnings() makes the texts; `out` is thrown away. The file name given here is
        // the one that the warning about a missing address quotes.
        AddMsgAreaWarnings(*this, WriterFor(*this).Write(out, *this), "MAX.CTL", Language::Deutsch,
                           warnings);
        for (const Warning& warning : warnings)
            EXPECT_EQ(warning.subject, tag);
        return ConsoleOf(warnings);
    }
};

// The line of a block that begins with `keyword` (after the indentation), without its line end.
std::string LineOf(const std::string& block, const std::string& keyword) {
    // The line feed and eight blanks in the search tie the keyword to the start of a line, so the
    // same word inside a description does not match. The first matching line counts, which for
    // Override is the one for Msg_Enter.
    const std::size_t start = block.find("\n        " + keyword);
    // A missing line reads as empty, which ReadOnlyLevels relies on for blocks without Override
    // lines.
    if (start == std::string::npos) return "";
    return block.substr(start + 1, block.find('\r', start) - start - 1);
}

TEST(MsgAreaWriterTest, Header) {
    std::string out;
    // A default configuration gives the German header. The line that names MsgArea and SILT tells
    // it apart from the header of the AREA format, which has three lines.
    MsgAreaWriter(Configuration{}, AddressTable()).WriteHeader(out);
    EXPECT_EQ(out, Crlf("%\n%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator\n"
                        "%MsgArea-Bloecke fuer Maximus 3 (SILT)\n%\n"));
}

TEST(MsgAreaWriterTest, FullBlock) {
    MsgAreaResult result;
    // The read-only level shows as five Override lines, one for each message option, and Style
    // then has no ReadOnly. The origin address is written twice ahead of the text.
    EXPECT_EQ(Block().Write(&result), Crlf("%\n"
                                           "MsgArea E007\n"
                                           "        ACS     Worthy\n"
                                           "        Desc    DEMO.TALK - Talk about demos\n"
                                           "        Style   Squish Echo Pub RealName\n"
                                           "        Tag     DEMO.TALK\n"
                                           "        Path    D:\\MSGS\\DEMOTALK\n"
                                           "        Origin  2:240/1234.5 2:240/1234.5 North Gate\n"
                                           "        Override MESSAGE Msg_Enter >Worthy\n"
                                           "        Override MESSAGE Msg_Reply >Worthy\n"
                                           "        Override MESSAGE Msg_Forward >Worthy\n"
                                           "        Override MESSAGE Msg_Upload >Worthy\n"
                                           "        Override MESSAGE Msg_Change >Worthy\n"
                                           "End MsgArea\n"
                                           "%\n"));
    EXPECT_TRUE(result.Clean());
}

TEST(MsgAreaWriterTest, PlainVariant) {
    Block block;
    block.padWidth = -3;  // SILT's name ends before the blanks
    block.descriptionMode = DescriptionMode::Description;
    block.squishFormat = false;
    // Level 0 is read-only without a named level: Style gets ReadOnly and no Override line
    // follows.
    block.attributes.readOnlyLevel = 0;
    block.attributes.realName = false;
    block.attributes.publicOnly = true;  // public is the only kind either way
    // An empty access leaves the bare keyword ACS; unlike the MsgAccess line of the AREA format,
    // it has no blanks trailing behind it.
    block.attributes.access = "";
    // Index 0 is written as two dots in place of the two addresses.
    block.attributes.addressIndex = 0;
    EXPECT_EQ(block.Write(), Crlf("%\n"
                                  "MsgArea E7\n"
                                  "        ACS\n"
                                  "        Desc    Talk about demos\n"
                                  "        Style   *.MSG Echo Pub ReadOnly\n"
                                  "        Tag     DEMO.TALK\n"
                                  "        Path    D:\\MSGS\\DEMOTALK\n"
                                  "        Origin  . . North Gate\n"
                                  "End MsgArea\n"
                                  "%\n"));

    // The second half keeps the pad width of -3 and the *.MSG style from above. Default attributes
    // remove ReadOnly and the Origin line, and an empty prefix adds no blank to the name, so the
    // name is just 7.
    block.attributes = AreaAttributes{};
    block.prefix = "";
    block.descriptionMode = DescriptionMode::Tag;
    EXPECT_EQ(block.Write(), Crlf("%\n"
                                  "MsgArea 7\n"
                                  "        ACS\n"
                                  "        Desc    DEMO.TALK\n"
                                  "        Style   *.MSG Echo Pub\n"
                                  "        Tag     DEMO.TALK\n"
                                  "        Path    D:\\MSGS\\DEMOTALK\n"
                                  "End MsgArea\n"
                                  "%\n"));
}

TEST(MsgAreaWriterTest, ReadOnlyLevels) {
    const std::string override = "        Override MESSAGE Msg_Enter >";
    // A known level moves the lock from Style into the overrides, as a single threshold such as
    // >Normal, where the AREA format lists the levels one by one. Zero and unknown letters fall
    // back to ReadOnly in Style with no override.
    const struct {
        char level;
        std::string style;
        std::string firstOverride;
    } cases[] = {
        {0, "Squish Echo Pub ReadOnly", ""},
        {'X', "Squish Echo Pub ReadOnly", ""},
        {'n', "Squish Echo Pub ReadOnly", ""},  // levels arrive upper-cased
        {'T', "Squish Echo Pub", override + "Twit"},
        {'D', "Squish Echo Pub", override + "Disgrace"},
        {'N', "Squish Echo Pub", override + "Normal"},
        {'C', "Squish Echo Pub", override + "Clerk"},
    };
    for (const auto& c : cases) {
        Block block;
        block.attributes.realName = false;
        block.attributes.readOnlyLevel = c.level;
        const std::string written = block.Write();
        EXPECT_EQ(LineOf(written, "Style"), "        Style   " + c.style) << c.level;
        EXPECT_EQ(LineOf(written, "Override"), c.firstOverride) << c.level;
    }
}

TEST(MsgAreaWriterTest, OriginAddresses) {
    // Index 0 gives dots without a finding, even though an address stands there. The other indexes
    // need a whole address, zone:net/node with an optional point; one that fails gives the same
    // dots but sets `missing`, so the result tells the two apart. The parts run up to 65535, and
    // 65536 is refused.
    const struct {
        std::int32_t index;
        std::string address;
        std::string line;
        bool missing;
    } cases[] = {
        {0, "2:240/1234", "        Origin  . . North Gate", false},
        {1, "2:240/1234.1", "        Origin  2:240/1234.1 2:240/1234.1 North Gate", false},
        // SILT would take the main address's point for one left out
        {1, "2:240/1234", "        Origin  2:240/1234.0 2:240/1234.0 North Gate", false},
        {1, "65535:65535/65535.65535",
         "        Origin  65535:65535/65535.65535 65535:65535/65535.65535 North Gate", false},
        {2, "", "        Origin  . . North Gate", true},
        {-2, "", "        Origin  . . North Gate", true},
        {3, "fidonet", "        Origin  . . North Gate", true},
        {3, "240/1234", "        Origin  . . North Gate", true},
        {3, "2:240", "        Origin  . . North Gate", true},
        {3, "2:240/", "        Origin  . . North Gate", true},
        {3, "2:240/1.", "        Origin  . . North Gate", true},
        {3, "2:240/1;5", "        Origin  . . North Gate", true},
        {3, "2:240/1 5", "        Origin  . . North Gate", true},
        {3, "2:240/65536", "        Origin  . . North Gate", true},
    };
    for (const auto& c : cases) {
        Block block;
        block.attributes.addressIndex = c.index;
        block.originAddress = c.address;
        MsgAreaResult result;
        // The Write() inside this check fills `result`, so the check of originAddressMissing has
        // to follow it.
        EXPECT_EQ(LineOf(block.Write(&result), "Origin"), c.line) << c.index << " " << c.address;
        EXPECT_EQ(result.originAddressMissing, c.missing) << c.index << " " << c.address;
    }
}

// Description and origin text: cut to what SILT reads, the line at most 119 characters.
TEST(MsgAreaWriterTest, CutValues) {
    const std::string long103(103, 'd');
    // The Desc value begins after 16 characters, which leaves 119 - 16 = 103; with ". . " ahead of
    // it the origin text has 119 - 20 = 99. Where both a value end and the length cut a text,
    // Character is reported: 103 d's and a semicolon lose four d's on the Origin line, yet the
    // finding is not Length. Blanks left at the end by a cut are dropped, so 102 d's, a blank and
    // an x end as 102 d's, while an uncut text keeps its blanks.
    const struct {
        std::string text;
        std::string descLine;
        SiltLoss descLoss;
        std::string originLine;
        SiltLoss originLoss;
    } cases[] = {
        {"100% Spiele", "        Desc    100", SiltLoss::Character, "        Origin  . . 100",
         SiltLoss::Character},
        {"Quiz ; Raten", "        Desc    Quiz", SiltLoss::Character, "        Origin  . . Quiz",
         SiltLoss::Character},
        {std::string("Nul\0l", 5), "        Desc    Nul", SiltLoss::Character,
         "        Origin  . . Nul", SiltLoss::Character},
        {"Ende\x1a", "        Desc    Ende", SiltLoss::Character, "        Origin  . . Ende",
         SiltLoss::Character},
        {"%", "        Desc", SiltLoss::Character, "        Origin  . .", SiltLoss::Character},
        {"  ;", "        Desc", SiltLoss::Character, "        Origin  . .", SiltLoss::Character},
        {long103, "        Desc    " + long103, SiltLoss::None,
         "        Origin  . . " + long103.substr(0, 99), SiltLoss::Length},
        {long103 + "x", "        Desc    " + long103, SiltLoss::Length,
         "        Origin  . . " + long103.substr(0, 99), SiltLoss::Length},
        {std::string(102, 'd') + " x", "        Desc    " + std::string(102, 'd'), SiltLoss::Length,
         "        Origin  . . " + long103.substr(0, 99), SiltLoss::Length},
        {long103 + ";", "        Desc    " + long103, SiltLoss::Character,
         "        Origin  . . " + long103.substr(0, 99), SiltLoss::Character},
        {"Blanks kept  ", "        Desc    Blanks kept  ", SiltLoss::None,
         "        Origin  . . Blanks kept  ", SiltLoss::None},
    };
    for (const auto& c : cases) {
        Block block;
        block.descriptionMode = DescriptionMode::Description;
        block.description = c.text;
        block.attributes.originText = c.text;
        // Keeps what stands before the origin text at two dots, so that the expected 99 characters
        // do not depend on an address.
        block.attributes.addressIndex = 0;
        MsgAreaResult result;
        const std::string written = block.Write(&result);
        EXPECT_EQ(LineOf(written, "Desc"), c.descLine) << c.text;
        EXPECT_EQ(result.descriptionCut, c.descLoss) << c.text;
        EXPECT_EQ(LineOf(written, "Origin"), c.originLine) << c.text;
        EXPECT_EQ(result.originTextCut, c.originLoss) << c.text;
    }

    // The composed description counts as a whole.
    const std::string fits(91, 'd');  // "DEMO.TALK - " and 91 make 103
    // With the 12 characters of "DEMO.TALK - " this makes 104 before the semicolon, so length and
    // value end both cut it. The line still fills 119 characters and the finding is Character.
    const std::string cut = fits + "d;";
    Block block;
    block.description = fits;
    MsgAreaResult result;
    EXPECT_EQ(LineOf(block.Write(&result), "Desc").size(), 119u);
    EXPECT_EQ(result.descriptionCut, SiltLoss::None);
    block.description = cut;
    EXPECT_EQ(LineOf(block.Write(&result), "Desc").size(), 119u);
    EXPECT_EQ(result.descriptionCut, SiltLoss::Character);
}

// The description is cut at its first value end, wherever it stands in a value of any length.
TEST(MsgAreaWriterTest, CutAtTheFirstValueEndAnywhere) {
    // Walks the value end through each position of every length that fits: 5356 positions times
    // four characters make 21424 texts. ASSERT stops at the first mismatch instead of reporting
    // thousands.
    for (std::size_t length = 1; length <= 103; ++length) {
        for (std::size_t at = 0; at < length; ++at) {
            for (const char end : {';', '%', '\0', '\x1a'}) {
                // What stands before the value end is x and what follows is y, so a cut at the
                // wrong place shows in the kept text. Length 5 with ';' at 1 gives "x;y;y", of
                // which "x" remains.
                std::string text(length, 'y');
                text.replace(0, at, std::string(at, 'x'));
                text[at] = end;
                if (at + 2 < length) text[at + 2] = ';';  // only the first counts
                Block block;
                block.descriptionMode = DescriptionMode::Description;
                block.description = text;
                MsgAreaResult result;
                const std::string written = block.Write(&result);
                // A value end in first place leaves nothing of the text, and then the blanks
                // behind the keyword go as well.
                const std::string kept =
                    at == 0 ? "        Desc" : "        Desc    " + text.substr(0, at);
                ASSERT_EQ(LineOf(written, "Desc"), kept) << length << " " << at;
                ASSERT_EQ(result.descriptionCut, SiltLoss::Character) << length << " " << at;
            }
        }
        // The same length without a value end must come through whole, so the cuts above are due
        // to the character and not to the length.
        Block block;
        const std::string clean(length, 'z');
        block.description = clean;
        block.descriptionMode = DescriptionMode::Description;
        EXPECT_EQ(LineOf(block.Write(), "Desc"), "        Desc    " + clean) << length;
    }
}

// What the writer keeps between blocks (the verdict on an area's shared values, the whole
// addresses, the verdict on the configuration) changes no byte and no finding, whatever order the
// blocks come in: one writer for the whole run writes each block as a writer of its own does.
TEST(MsgAreaWriterTest, WhatItKeepsChangesNothing) {
    const struct {
        const char* what;
        // A plain function pointer; the lambdas capture nothing and so convert to it. It runs
        // after the index and address common to the blocks are set, and may replace them.
        void (*change)(Block&);
    } blocks[] = {
        {"clean", [](Block&) {}},
        {"other access", [](Block& b) { b.attributes.access = "Worthy"; }},
        {"value end in access", [](Block& b) { b.attributes.access = "Normal;x"; }},
        {"origin too long", [](Block& b) { b.attributes.originText = Long(100); }},
        {"no whole address",
         [](Block& b) {
             // Index and address have to match the `addresses` list of this test, where entry 2 is
             // "net": the shared writer looks in that list, while the single one gets a table made
             // from the block's own address.
             b.attributes.addressIndex = 2;
             b.originAddress = "net";
         }},
        {"address out of range",
         [](Block& b) {
             // The list has three entries, so 9 lies past its end. For the single writer
             // WriterFor() makes a table with an empty entry at 9, and both must report the same.
             b.attributes.addressIndex = 9;
             b.originAddress = "";
         }},
        {"value end in description", [](Block& b) { b.description = "a;b"; }},
        {"same area, clean access",
         [](Block& b) {
             b.description = "a;b";
             b.attributes.access = "Worthy";
         }},
        {"clean again", [](Block&) {}},
        {"tag only shown", [](Block& b) { b.descriptionMode = DescriptionMode::Tag; }},
        {"value end in a hidden description",
         [](Block& b) {
             b.descriptionMode = DescriptionMode::Tag;
             b.description = "a;b";
         }},
        {"and shown again", [](Block& b) { b.description = "a;b"; }},
    };
    // The run's configuration holds every block's texts; its addresses, those the blocks name.
    Configuration configuration;
    configuration.settings.originText = "North Gate";
    configuration.settings.padWidth = 3;
    const AddressList addresses = {"", "2:240/1234", "net"};
    std::vector<Block> run;
    for (const auto& b : blocks) {
        // The reference is used only within this round, since the next emplace_back() may move the
        // blocks.
        Block& block = run.emplace_back();
        block.attributes.addressIndex = 1;
        block.originAddress = "2:240/1234";
        b.change(block);
        GroupRule& rule = configuration.groupRules.emplace_back();
        rule.prefix = std::string(block.prefix);
        // One of these rules gets "Normal;x", so this is a configuration that
        // CarriesConfiguration() refuses, whereas a clean block's own writer gets a clean one. The
        // comparison below thus sets a writer that has to look at the texts block by block against
        // one that may skip them.
        rule.access = std::string(block.attributes.access);
        rule.originText = std::string(block.attributes.originText);
    }
    MsgAreaWriter writer(configuration, AddressTable(addresses));
    for (std::size_t k = 0; k < run.size(); ++k) {
        const Block& block = run[k];
        std::string out;
        std::vector<Warning> warnings;
        // The return value says whether the block was written and must agree with Written(), as an
        // empty list of warnings must agree with Clean(). The two differ for a cut description:
        // such a block is written, but it is not clean.
        const bool written = writer.WriteBlock(out, block, warnings);
        MsgAreaResult alone;
        EXPECT_EQ(out, block.Write(&alone)) << blocks[k].what;
        EXPECT_EQ(ConsoleOf(warnings), block.Warnings()) << blocks[k].what;
        EXPECT_EQ(written, alone.Written()) << blocks[k].what;
        EXPECT_EQ(warnings.empty(), alone.Clean()) << blocks[k].what;
    }
}

// An area's blocks never carry the verdict on the area before: a clean area after one with a
// value end, and one with a value end after a clean one, come out as each written alone, though
// their values are as long as the last area's.
TEST(MsgAreaWriterTest, AnAreaDoesNotDependOnThePreviousArea) {
    // Clean and unclean values of equal length take turns: "100%" and "1000" both have four
    // characters, so a verdict remembered by length alone would be wrong for the next area.
    const struct {
        const char* what;
        std::string_view tag;
        std::string_view path;
        std::string_view description;
    } areas[] = {
        {"unclean tag", "100%", "D:\\MSGS\\AB", "ABC"},
        {"clean tag", "1000", "D:\\MSGS\\AB", "ABC"},
        {"unclean path", "1000", "D:\\MSGS\\A;", "ABC"},
        {"clean path", "1000", "D:\\MSGS\\AB", "ABC"},
        {"unclean description", "1000", "D:\\MSGS\\AB", "A%C"},
        {"clean description", "1000", "D:\\MSGS\\AB", "ABC"},
        {"unclean tag again", "100%", "D:\\MSGS\\AB", "ABC"},
    };
    Block first;
    // Made from the unchanged worked block: WriterFor() takes nothing from tag, path or
    // description, so this one writer can serve areas that differ in those three.
    MsgAreaWriter writer = WriterFor(first);
    for (const auto& area : areas) {
        // Two blocks per area, as two group rules of its letter give.
        for (std::int32_t number : {7, 8}) {
            // The second block has the same tag, path and description as the first, so a kept
            // verdict may serve it, but its number gives it another name.
            Block block;
            block.tag = area.tag;
            block.messageBasePath = area.path;
            block.description = area.description;
            block.number = number;
            std::string out;
            std::vector<Warning> warnings;
            // The return value is not needed: a block that is left out leaves `out` empty, and the
            // block's own Write() then gives an empty text too.
            writer.WriteBlock(out, block, warnings);
            EXPECT_EQ(out, block.Write()) << area.what << " " << number;
            EXPECT_EQ(ConsoleOf(warnings), block.Warnings()) << area.what << " " << number;
        }
    }
}

// The writer skips the configuration's texts block by block only when every one of them, wherever
// it sits, is written as it stands.
TEST(MsgAreaWriterTest, CarriesConfigurationOnlyWhenEveryTextIsClean) {
    const struct {
        const char* what;
        // Changes the configuration built in the loop below, which is clean before the change, so
        // the one change alone decides the answer.
        void (*change)(Configuration&);
        // The pad width limits the name: "MsgArea " takes 8 of the 119 characters, which leaves
        // 111, one for the prefix and 110 for the number. Hence 110 is accepted and 111 is not. An
        // access of 104 fails in the same way, as its line has room for 103.
        bool carried;
    } cases[] = {
        {"clean", [](Configuration&) {}, true},
        {"NUL in the default origin",
         [](Configuration& c) { c.settings.originText = std::string("Box\0", 4); }, false},
        {"dot in a prefix", [](Configuration& c) { c.groupRules.front().prefix = "F.G"; }, false},
        {"tab in a prefix", [](Configuration& c) { c.groupRules.front().prefix = "F\tG"; }, false},
        {"pad too wide for any name", [](Configuration& c) { c.settings.padWidth = 111; }, false},
        {"pad as wide as fits", [](Configuration& c) { c.settings.padWidth = 110; }, true},
        {"semicolon in a rule's access",
         [](Configuration& c) { c.groupRules.front().access = "Normal;x"; }, false},
        {"access too long for its line",
         [](Configuration& c) { c.groupRules.front().access = std::string(Long(104)); }, false},
        {"percent in an access entry",
         [](Configuration& c) { c.groupRules.front().accessEntries.front().access = "100%"; },
         false},
        {"^Z in a rule's origin",
         [](Configuration& c) { c.groupRules.front().originText = "Box\x1a"; }, false},
        {"semicolon in an override's access",
         [](Configuration& c) { c.overrideRules.front().access = "Worthy;"; }, false},
        {"percent in an override's origin",
         [](Configuration& c) { c.overrideRules.front().originText = "50%"; }, false},
        // Its line holds the block's address too, so its length is looked at block by block.
        {"long origin text", [](Configuration& c) { c.settings.originText = Long(120); }, true},
    };
    for (const auto& c : cases) {
        Configuration configuration;
        configuration.settings.originText = "Tarnvex Box";
        configuration.settings.padWidth = 4;
        GroupRule& rule = configuration.groupRules.emplace_back();  // the one the cases change
        rule.prefix = "F";
        rule.access = "Normal";
        rule.accessEntries.push_back(AccessEntry{1, "Worthy"});
        // May move the rules in memory, so `rule` is not used after this; the cases reach the
        // changed rule through front().
        configuration.groupRules.emplace_back().prefix = "G";
        OverrideRule& override = configuration.overrideRules.emplace_back();
        override.pattern = "FIDO.*";
        override.access = "Privil";
        override.originText = "Fido";
        c.change(configuration);
        EXPECT_EQ(CarriesConfiguration(configuration), c.carried) << c.what;
    }
}

TEST(MsgAreaWriterTest, LeftOutBlocks) {
    const struct {
        const char* what;
        void (*change)(Block&);
        // Name, ACS, tag and path are not shortened as description and origin text are: a value
        // that does not fit takes the whole block with it. The longest that still fit are 111 for
        // the name, 103 for the tag and 102 for the path. None means that the block is written.
        MsgAreaField field;
        SiltLoss loss;
    } cases[] = {
        {"dot in prefix", [](Block& b) { b.prefix = "F.G"; }, MsgAreaField::Name, SiltLoss::Dot},
        {"tab in prefix", [](Block& b) { b.prefix = "F\tG"; }, MsgAreaField::Name, SiltLoss::Blank},
        {"NUL in prefix", [](Block& b) { b.prefix = std::string_view("F\0G", 3); },
         MsgAreaField::Name, SiltLoss::Character},
        {"name of 111", [](Block& b) { b.padWidth = 110; }, MsgAreaField::None, SiltLoss::None},
        {"name of 112", [](Block& b) { b.padWidth = 111; }, MsgAreaField::Name, SiltLoss::Length},
        {"huge pad", [](Block& b) { b.padWidth = 2000000000; }, MsgAreaField::Name,
         SiltLoss::Length},
        {"semicolon in access", [](Block& b) { b.attributes.access = "Normal;x"; },
         MsgAreaField::Access, SiltLoss::Character},
        {"percent in tag", [](Block& b) { b.tag = "100%"; }, MsgAreaField::Tag,
         SiltLoss::Character},
        {"tag of 103", [](Block& b) { b.tag = Long(103); }, MsgAreaField::None, SiltLoss::None},
        {"tag of 104", [](Block& b) { b.tag = Long(104); }, MsgAreaField::Tag, SiltLoss::Length},
        {"^Z in path", [](Block& b) { b.messageBasePath = "D:\\X\x1a"; }, MsgAreaField::Path,
         SiltLoss::Character},
        {"path of 102", [](Block& b) { b.messageBasePath = Long(102); }, MsgAreaField::None,
         SiltLoss::None},
        {"path of 103", [](Block& b) { b.messageBasePath = Long(103); }, MsgAreaField::Path,
         SiltLoss::Length},
        {"first field wins",
         [](Block& b) {
             // Both the name ".007" and the tag are unreadable here; the result has room for one
             // field and gives the name.
             b.prefix = ".";
             b.tag = ";";
         },
         MsgAreaField::Name, SiltLoss::Dot},
    };
    for (const auto& c : cases) {
        Block block;
        c.change(block);
        MsgAreaResult result;
        const std::string written = block.Write(&result);
        EXPECT_EQ(result.leftOutFor, c.field) << c.what;
        EXPECT_EQ(result.leftOutBecause, c.loss) << c.what;
        // A block that is left out adds not a single byte, so no opening comment line and no half
        // block remains.
        EXPECT_EQ(written.empty(), !result.Written()) << c.what;
    }
}

// Whatever the values, every line SILT reads inside a block is read whole.
TEST(MsgAreaWriterTest, EveryLineFitsSilt) {
    const std::string pieces[] = {"", "a", "a;b", "a%b", std::string("a\0b", 3), "a\x1a", " "};
    // The range straddles the limits in play: 99 for an origin text behind two dots, 102 for a
    // path and 103 for a tag.
    for (std::size_t length = 95; length <= 125; ++length) {
        for (const std::string& piece : pieces) {
            const std::string text = std::string(length, 'x') + piece;
            // With 0 the Origin line has two dots; with 1 it carries "2:240/1234.5" twice, which
            // leaves 119 - 42 = 77 characters for the text.
            for (std::int32_t index : {0, 1}) {
                Block block;
                block.description = text;
                // Runs from 97 characters at length 95 to 112 at length 125, so tag and path cross
                // their limits midway; from there on the block is left out and the loop over its
                // lines has nothing to do. Below length 99 the tag also takes in the start of
                // `piece`, and so the semicolon of "a;b" at 95 and 96.
                block.tag = std::string_view(text).substr(0, length / 2 + 50);
                block.messageBasePath = block.tag;
                block.attributes.originText = text;
                block.attributes.addressIndex = index;
                const std::string written = block.Write();
                std::size_t start = 0;
                while (start < written.size()) {
                    const std::size_t end = written.find("\r\n", start);
                    // Also shows that the last line has its line end, since a tail without one
                    // gives npos here.
                    ASSERT_NE(end, std::string::npos);
                    const std::string line = written.substr(start, end - start);
                    start = end + 2;
                    if (line == "%") continue;  // the comment lines around a block
                    // rfind() with position 0 tests whether the line begins with the keyword. The
                    // Path line may have 118 characters, one fewer than the others, which is where
                    // the limit of 102 for a path comes from.
                    EXPECT_LE(line.size(), line.rfind("        Path", 0) == 0 ? 118u : 119u)
                        << line;
                    // The length of 4 is given because the set contains a NUL, at which a plain C
                    // string would end and leave ^Z untested.
                    EXPECT_EQ(line.find_first_of(std::string(";%\0\x1a", 4)), std::string::npos)
                        << line;
                }
            }
        }
    }
}

// The block is sized before it is written: the largest of every piece that SILT reads whole,
// behind what the buffer already holds.
TEST(MsgAreaWriterTest, LargestBlockAppendsWhole) {
    Block block;
    block.tag = Long(103);
    block.messageBasePath = Long(102);
    block.attributes.access = Long(103);
    block.descriptionMode = DescriptionMode::Description;
    block.description = Long(103);
    block.attributes.readOnlyLevel = 'C';
    // A single character is enough here, as the address already stands in the line twice, 19
    // characters each once the writer has added the point ".0".
    block.attributes.originText = "o";
    block.originAddress = "65535:65535/65535";
    std::string out = "before";
    const MsgAreaResult result = WriterFor(block).Write(out, block);
    EXPECT_TRUE(result.Written());
    std::string overrides;
    // The overrides are compared as one text, so their order counts as well as their number.
    for (const char* option : {"Enter", "Reply", "Forward", "Upload", "Change"})
        overrides += std::string("        Override MESSAGE Msg_") + option + " >Clerk\n";
    const std::string address = "65535:65535/65535.0";
    EXPECT_EQ(out, "before" + Crlf("%\nMsgArea E007\n        ACS     " + kLongText.substr(0, 103) +
                                   "\n        Desc    " + kLongText.substr(0, 103) +
                                   "\n        Style   Squish Echo Pub RealName\n        Tag     " +
                                   kLongText.substr(0, 103) + "\n        Path    " +
                                   kLongText.substr(0, 102) + "\n        Origin  " + address + " " +
                                   address + " o\n" + overrides + "End MsgArea\n%\n"));
}

// The lines that say where the blocks stand, "|" between them: their MsgArea lines and the
// division lines.
std::string Outline(std::string_view text) {
    std::string outline;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find("\r\n", at);
        // A last line without its line end still counts; `at` then lands past the end and stops
        // the loop.
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(at, end - at);
        // The other lines of a block are indented or begin with % or End, so "Msg" in the first
        // column picks the MsgArea, MsgDivisionBegin and MsgDivisionEnd lines. The Msg_Enter of an
        // override stands further in and is passed over.
        if (line.substr(0, 3) == "Msg") {
            if (!outline.empty()) outline += " | ";
            outline += line;
        }
        at = end + 2;
    }
    return outline;
}

// One row of the division test: what the configuration says, which areas arrive in which order,
// and the Outline() of the file that must result.
struct DivisionCase {
    const char* what;
    std::vector<DivisionRule> divisions;  // an `echodivision` has no letter
    const char* areas;                    // "F:ONE L:TWO": each area's group and tag
    const char* outline;
};

// Writes `areas` (one block each, named by its group letter) with the group rules F, L and X and
// the case's division lines; each area's text for the change report into `texts`.
std::string WriteInDivisions(const DivisionCase& c, std::vector<std::string>& texts,
                             std::vector<Warning>& warnings) {
    Configuration configuration = GroupRules({'F', 'L', 'X'});
    for (const DivisionRule& division : c.divisions) {
        // Letter 0 marks the `echodivision`, which has its own place in the settings; the others
        // go into the list in the order of the case.
        if (division.letter == 0) {
            configuration.settings.echoDivision = division;
        } else {
            configuration.divisions.push_back(division);
        }
    }
    MsgAreaWriter writer(configuration, AddressTable());
    std::string file;
    std::string out;
    writer.WriteHeader(out);
    // Numbers count per letter from 1, as operator[] starts a new letter at 0: F:ONE becomes F1
    // and F:FOUR becomes F2.
    std::map<char, std::int32_t> numbers;
    std::vector<std::string_view> areas;
    SplitWords(c.areas, " ", areas);
    for (const std::string_view area : areas) {
        AreaBlock block;
        // The divisions carry capital letters and the block a small one, so the cases also show
        // that the two meet regardless of case.
        block.groupLetter = static_cast<char>(area[0] + ('a' - 'A'));
        block.prefix = area.substr(0, 1);
        block.number = ++numbers[area[0]];
        block.tag = area.substr(2);
        block.description = "d";
        block.messageBasePath = "p";
        block.attributes.access = "Normal";
        // Taken before the block is written: AreaText() is told where the area began in `out`,
        // even when the block waits and `out` does not grow.
        const std::size_t start = out.size();
        EXPECT_TRUE(writer.WriteBlock(out, block, warnings)) << c.what;
        texts.emplace_back(writer.AreaText(out, start));
    }
    // The callback moves what has gathered in `out` into `file` and empties it, so `out` need not
    // hold the whole file. What remains after WriteEnd() is joined on by the return below.
    writer.WriteEnd(out, [&] {
        file += out;
        out.clear();
    });
    return file + out;
}

TEST(MsgAreaWriterTest, DivisionsInTheOrderOfTheirLines) {
    // Without an access the division line says Demoted. The last member is the line of the rule,
    // and the file follows it rather than the list: `echo` with 3 stands last in its case but
    // comes out first, ahead of `lokal` with 4 and `fido` with 5.
    const DivisionRule lokal{'L', "lokal", "Lokale Bereiche", {}, 4};
    const DivisionRule fido{'F', "fido", "FidoNet", "Normal", 5};
    const DivisionRule echo{0, "echo", "Echos", {}, 3};
    const DivisionCase cases[] = {
        {"none",
         {},
         "F:ONE L:TWO X:THREE F:FOUR",
         "MsgArea F1 | MsgArea L1 | MsgArea X1 | MsgArea F2"},
        // The first division's blocks go out as they come, the others' and those outside wait.
        {"two",
         {lokal, fido},
         "F:ONE L:TWO X:THREE F:FOUR",
         "MsgDivisionBegin lokal Demoted . Lokale Bereiche | MsgArea L1 | MsgDivisionEnd | "
         "MsgDivisionBegin fido Normal . FidoNet | MsgArea F1 | MsgArea F2 | MsgDivisionEnd | "
         "MsgArea X1"},
        // The `echodivision`, where there is one, takes every group without its own.
        {"echodivision",
         {lokal, fido, echo},
         "F:ONE L:TWO X:THREE",
         "MsgDivisionBegin echo Demoted . Echos | MsgArea X1 | MsgDivisionEnd | "
         "MsgDivisionBegin lokal Demoted . Lokale Bereiche | MsgArea L1 | MsgDivisionEnd | "
         "MsgDivisionBegin fido Normal . FidoNet | MsgArea F1 | MsgDivisionEnd"},
        // One key, one division, named by its first line.
        {"one key",
         {lokal, DivisionRule{'F', "LOKAL", "Anders", {}, 5}},
         "F:ONE L:TWO X:THREE F:FOUR",
         "MsgDivisionBegin lokal Demoted . Lokale Bereiche | MsgArea F1 | MsgArea L1 | "
         "MsgArea F2 | MsgDivisionEnd | MsgArea X1"},
        // A division without a block has no lines, the first as well.
        {"empty",
         {lokal, fido, DivisionRule{'Z', "zett", "Z", {}, 6}},
         "F:ONE X:THREE",
         "MsgDivisionBegin fido Normal . FidoNet | MsgArea F1 | MsgDivisionEnd | MsgArea X1"},
    };
    for (const DivisionCase& c : cases) {
        std::vector<std::string> texts;
        std::vector<Warning> warnings;
        const std::string file = WriteInDivisions(c, texts, warnings);
        EXPECT_EQ(Outline(file), c.outline) << c.what;
        EXPECT_TRUE(warnings.empty()) << c.what;
    }

    // Each area's text says its division, as the file does; its blocks stand there whole.
    std::vector<std::string> texts;
    std::vector<Warning> warnings;
    // The case "two" again: ONE and FOUR belong to fido, TWO to lokal, and THREE to no division,
    // so texts[2] alone begins without a division line.
    const std::string file = WriteInDivisions(cases[1], texts, warnings);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(Outline(texts[0]), "MsgDivisionBegin fido Normal . FidoNet | MsgArea F1");
    EXPECT_EQ(Outline(texts[1]), "MsgDivisionBegin lokal Demoted . Lokale Bereiche | MsgArea L1");
    EXPECT_EQ(texts[2], Crlf("%\nMsgArea X1\n        ACS     Normal\n        Desc    d\n"
                             "        Style   *.MSG Echo Pub\n        Tag     THREE\n"
                             "        Path    p\nEnd MsgArea\n%\n"));
    // A block outside the divisions follows directly on the end line of the last one.
    EXPECT_NE(file.find(Crlf("MsgDivisionEnd\n%\nMsgArea X1\n")), std::string::npos);
    // Cuts the division line off the text for FOUR, up to the first %, and checks that the rest
    // stands unbroken in the file at the place where the F2 block begins.
    EXPECT_EQ(file.find(texts[3].substr(texts[3].find('%'))), file.find(Crlf("%\nMsgArea F2\n")));
}

// More blocks wait than one piece of the writer holds: each area's text stays whole, and the
// file holds them all in order.
TEST(MsgAreaWriterTest, WaitingBlocksComeOutWhole) {
    Configuration configuration;
    // Group F's division comes first and gets no area: all of L's wait.
    for (const char* prefix : {"F", "L", "LS"}) {
        GroupRule& rule = configuration.groupRules.emplace_back();
        // L and LS share the letter L, so an area gets two blocks and both belong to the same
        // division.
        rule.letter = prefix[0];
        rule.prefix = prefix;
    }
    configuration.divisions = {{'F', "fido", "FidoNet", {}, 1}, {'L', "lokal", "Lokal", {}, 2}};
    MsgAreaWriter writer(configuration, AddressTable());
    std::string out;
    writer.WriteHeader(out);
    // Kept to show further down that no L block reached `out` before WriteEnd().
    const std::string head = out;
    const std::string line = Crlf("MsgDivisionBegin lokal Demoted . Lokal\n");
    std::string expected = head + line;
    std::vector<Warning> warnings;
    const std::string description(300, 'd');
    for (std::int32_t number = 1; number <= 6000; ++number) {
        AreaBlock block;
        block.groupLetter = 'l';
        block.number = number;
        // This string and the block end with the round, long before WriteEnd(), so what waits
        // until then has to be the written text.
        std::string tag = "AREA.";
        AppendDecimal(tag, number);
        block.tag = tag;
        block.description = description;
        const std::size_t start = out.size();
        for (const std::string_view prefix : {"L", "LS"}) {
            block.prefix = prefix;
            ASSERT_TRUE(writer.WriteBlock(out, block, warnings));
        }
        // Asked for after both blocks, as it gives the text of the whole area. Nothing was added
        // to `out` since `start`, so the text comes from what is waiting.
        const std::string_view text = writer.AreaText(out, start);
        ASSERT_EQ(text.substr(0, line.size()), line) << number;
        ASSERT_EQ(Outline(text.substr(line.size())),
                  "MsgArea L" + tag.substr(5) + " | MsgArea LS" + tag.substr(5));
        // The text of an area repeats the division line, while the file has it once; the line went
        // into `expected` at the start and is cut off here.
        expected += text.substr(line.size());
    }
    EXPECT_EQ(out.size(), head.size());
    std::string file;
    writer.WriteEnd(out, [&] {
        file += out;
        out.clear();
    });
    // Compared whole, but not shown: it is megabytes.
    EXPECT_TRUE(file + out == expected + Crlf("MsgDivisionEnd\n"));
    // Guards the size of the test itself: 12000 blocks with 300 characters of description come to
    // over 3.6 million characters, beyond the 2097152 asked for here.
    EXPECT_GT(expected.size(), std::size_t{2} << 20);
}

TEST(MsgAreaWriterTest, DivisionLinesSiltCannotRead) {
    // The description follows directly on this text, so the line limit less its length is what a
    // long description may keep.
    const std::string begin = "MsgDivisionBegin fido Demoted . ";
    const std::string inFido = " | MsgArea F1 | MsgDivisionEnd";
    const struct {
        DivisionRule division;
        std::string outline;
        std::string warning;
    } cases[] = {
        {{'F', "fido", "Fido;Net", {}, 1},
         begin + "Fido" + inFido,
         "MsgDivisionBegin fido: Beschreibung mit ; % NUL oder ^Z - gekuerzt !"},
        {{'F', "fido", kLongText, {}, 1},
         begin + std::string(kSiltLineLimit - begin.size(), 'L') + inFido,
         "MsgDivisionBegin fido: Beschreibung zu lang fuer SILT - gekuerzt !"},
        // Its key or ACS unread: its areas stand outside the divisions.
        {{'F', "fido", "FidoNet", "Normal;x", 1},
         "MsgArea F1",
         "MsgDivisionBegin fido: Schluessel oder ACS mit ; % NUL oder ^Z - Bereiche ohne "
         "Division !"},
        {{'F', "fi.do", "FidoNet", {}, 1},
         "MsgArea F1",
         "MsgDivisionBegin fi.do: Schluessel oder ACS mit Punkt - Bereiche ohne Division !"},
        {{'F', kLongText, "FidoNet", {}, 1},
         "MsgArea F1",
         "MsgDivisionBegin " + kLongText +
             ": Schluessel oder ACS zu lang fuer SILT - Bereiche ohne Division !"},
    };
    for (const auto& c : cases) {
        Configuration configuration;
        GroupRule& rule = configuration.groupRules.emplace_back();
        rule.letter = 'F';
        rule.prefix = "F";
        configuration.divisions.push_back(c.division);
        MsgAreaWriter writer(configuration, AddressTable());
        AreaBlock block;
        block.groupLetter = 'F';
        block.prefix = "F";
        block.number = 1;
        block.tag = "ONE";
        std::string out;
        std::vector<Warning> warnings;
        // Nothing is wrong with the block itself, so it counts as written even where its division
        // is given up.
        EXPECT_TRUE(writer.WriteBlock(out, block, warnings));
        // The callback does nothing, so what WriteEnd() adds stays in `out` for Outline().
        writer.WriteEnd(out, [] {});
        EXPECT_EQ(Outline(out), c.outline) << c.warning;
        // A finding about a division line belongs to no single block, so it is not among the
        // warnings of WriteBlock() but is fetched from the writer here, once although the division
        // has a line and a block.
        const std::vector<Warning> taken = writer.TakeWarnings();
        ASSERT_EQ(taken.size(), 1u) << c.warning;
        EXPECT_EQ(taken[0].text, c.warning);
        EXPECT_TRUE(warnings.empty()) << c.warning;
    }
}

TEST(FixMsgDivisionKeyTest, UnderscoreForWhatSiltReadsOtherwise) {
    std::string key = "fido";
    // A readable key gives no warning, so an empty optional means that there was nothing to
    // replace.
    EXPECT_FALSE(FixMsgDivisionKey(key));
    key = "fido.ger;1";
    // The key is changed in place, here at the dot and at the semicolon, while the warning still
    // quotes the old spelling.
    const std::optional<Warning> warning = FixMsgDivisionKey(key);
    EXPECT_EQ(key, "fido_ger_1");
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->text,
              "division-Schluessel fido.ger;1 mit . ; % NUL oder ^Z - fuer SILT _ statt dessen !");
}

TEST(AddMsgAreaWarningsTest, OneWarningPerLoss) {
    // A warning opens with a line feed and names the area's tag and the block. Cases that change
    // the prefix, pad width or tag spell this opening out, because it changes with them: a tab
    // shows as <TAB>, and a name too long because of its padding appears without it, as E7.
    const std::string head = "\nWarning: ECHOAREA DEMO.TALK MsgArea E007: ";
    const struct {
        const char* what;
        void (*change)(Block&);
        std::string console;
    } cases[] = {
        {"clean", [](Block&) {}, ""},
        {"dot", [](Block& b) { b.prefix = "E."; },
         "\nWarning: ECHOAREA DEMO.TALK MsgArea E.007: Name mit Punkt - nicht eingetragen !\n"},
        {"tab", [](Block& b) { b.prefix = "E\t"; },
         "\nWarning: ECHOAREA DEMO.TALK MsgArea E<TAB>007: Name mit Leer- oder Tabzeichen - nicht "
         "eingetragen !\n"},
        {"long name", [](Block& b) { b.padWidth = 2000000000; },
         "\nWarning: ECHOAREA DEMO.TALK MsgArea E7: Name zu lang fuer SILT - nicht eingetragen "
         "!\n"},
        {"access", [](Block& b) { b.attributes.access = "%"; },
         head + "ACS mit ; % NUL oder ^Z - nicht eingetragen !\n"},
        {"tag", [](Block& b) { b.tag = Long(104); },
         "\nWarning: ECHOAREA " + std::string(Long(104)) +
             " MsgArea E007: Tag zu lang fuer SILT - nicht eingetragen !\n"},
        {"path", [](Block& b) { b.messageBasePath = ";"; },
         head + "Path mit ; % NUL oder ^Z - nicht eingetragen !\n"},
        {"all cuts",
         [](Block& b) {
             // The three losses of this case come out in the fixed order description, address,
             // origin text, whatever the order in which they are set here.
             b.description = "50%";
             b.attributes.originText = Long(120);
             // WriterFor() puts the empty address at index 5, which gives the warning about a
             // missing address. The "net#2:240/1" of the next case is present but cannot be read,
             // and has a warning of its own.
             b.attributes.addressIndex = 5;
             b.originAddress = "";
         },
         head + "Desc mit ; % NUL oder ^Z - gekuerzt !\n" + head +
             "Adresse Nr. 5 fehlt in MAX.CTL - Origin . . !\n" + head +
             "Origin zu lang fuer SILT - gekuerzt !\n"},
        {"unreadable address", [](Block& b) { b.originAddress = "net#2:240/1"; },
         head + "Adresse Nr. 2 unlesbar fuer SILT - Origin . . !\n"},
    };
    for (const auto& c : cases) {
        Block block;
        c.change(block);
        EXPECT_EQ(block.Warnings(), c.console) << c.what;
    }
}

}  // namespace
}  // namespace tarnvex
