/*
 * Checks the TOML text that NgAreaWriter produces and the escaping it needs. Blocks built by hand
 * go through Written, which calls WriteHeader, then WriteBlock for each block, then WriteEnd.
 * Areas come out grouped by division whatever order they were given in, so the tests judge the
 * complete text and not single blocks. Warnings gather in a vector that the caller owns. The last
 * test instead starts from an existing file and asks which tags are kept by hand.
 */
#include "areas/ngarea_toml.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/settings.h"

namespace tarnvex {
namespace {

TEST(AppendTomlStringTest, EscapesWhatNgReadsAndKeepsCodePageBytes) {
    // text is a std::string with a length, so the last case keeps its NUL, which is written as an
    // escape and yet makes the result false. Bytes above 7F pass unchanged, and control characters
    // without a short escape become four upper-case hex digits. The literals are split after \xe1
    // because the e behind it would be read as a further hex digit.
    const struct {
        std::string text;
        std::string written;
        bool clean;
    } cases[] = {
        {"plain", "\"plain\"", true},
        {"a\\b \"q\"", "\"a\\\\b \\\"q\\\"\"", true},
        {"\r\n\t", "\"\\r\\n\\t\"", true},
        {"\x01\x1f\x7f", "\"\\u0001\\u001F\\u007F\"", true},
        {"Gr\x81\xe1"
         "e",
         "\"Gr\x81\xe1"
         "e\"",
         true},
        {std::string("a\0b", 3), "\"a\\u0000b\"", false},
    };
    for (const auto& c : cases) {
        std::string out;
        EXPECT_EQ(AppendTomlString(out, c.text), c.clean) << c.text;
        EXPECT_EQ(out, c.written) << c.text;
    }
}

// Two group letters in two divisions, one in the echomail division; blocks come interleaved.
Configuration TwoDivisions() {
    Configuration configuration;
    for (const char* letter : {"F", "L", "N"}) {
        GroupRule& rule = configuration.groupRules.emplace_back();
        rule.letter = letter[0];
        rule.prefix = letter;
        rule.access = "Normal";
    }
    // Only letter L is given a division; F and N have none and end up under echomail.
    configuration.divisions.push_back(DivisionRule{'L', "lokal", "Lokal", "Worthy", 1});
    return configuration;
}

AreaBlock Block(std::string_view tag, char letter, std::int32_t number) {
    AreaBlock block;
    block.tag = tag;
    block.description = "Desc";
    block.messageBasePath = "/m/x";
    block.squishFormat = true;
    block.prefix = std::string_view(letter == 'F' ? "F" : letter == 'L' ? "L" : "N");
    block.groupLetter = letter;
    block.number = number;
    block.attributes.access = "Normal";
    return block;
}

// A record that names every table of `text` as this program's.
std::string RecordOf(const std::string& text) {
    std::string record;
    for (const NgTable& table : ReadNgAreas(text).tables) {
        // Other tables stay out of the record; the rest are copied byte for byte, with end one
        // past the last.
        if (table.kind == NgTableKind::Other) continue;
        record.append(text, table.begin, table.end - table.begin);
    }
    return record;
}

std::string Written(const Configuration& configuration, const std::vector<AreaBlock>& blocks,
                    std::vector<Warning>& warnings, const OldAreaFile* old = nullptr) {
    NgAreaWriter writer(configuration, old);
    std::string out;
    writer.WriteHeader(out);
    for (const AreaBlock& block : blocks)
        EXPECT_TRUE(writer.WriteBlock(out, block, warnings));
    // What the writer hands on goes to the file first.
    std::string file;
    // The callback moves what out holds to file and empties it, so after WriteEnd out has just the
    // text since the last hand-over. file + out is then the whole text, with nothing lost or
    // doubled.
    writer.WriteEnd(out, [&] {
        file += out;
        out.clear();
    });
    return file + out;
}

// As NG's editor writes the file: a blank line, every division, then every area.
TEST(NgAreaWriterTest, GroupsAreasByDivisionInGroupRuleOrder) {
    std::vector<Warning> warnings;
    // The blocks come in as L, F, N. F and N belong to echomail, which precedes lokal, so the tags
    // appear as B, C, A.
    const std::string out = Written(
        TwoDivisions(), {Block("A", 'L', 1), Block("B", 'F', 1), Block("C", 'N', 1)}, warnings);
    EXPECT_EQ(out.substr(0, 14), "\n[[division]]\n");
    const std::vector<std::string> order = {"key = \"echomail\"", "key = \"lokal\"", "tag = \"B\"",
                                            "tag = \"C\"", "tag = \"A\""};
    std::size_t at = 0;
    for (const std::string& text : order) {
        // The search goes on from the last find, so a text that stands too early is not found and
        // the order is proved.
        const std::size_t found = out.find(text, at);
        ASSERT_NE(found, std::string::npos) << text << " after " << at << " in\n" << out;
        at = found;
    }
    EXPECT_NE(out.find("division = \"lokal\"\n"), std::string::npos);
    // With display_file right behind it this is the division's own acs; the areas carry Normal.
    EXPECT_NE(out.find("acs = \"Worthy\"\ndisplay_file"), std::string::npos);
    EXPECT_EQ(out.find('\r'), std::string::npos);
    // Every table is set off by a blank line, the last too, as NG's editor ends its file.
    EXPECT_EQ(out.substr(out.size() - 3), "0\n\n");
    EXPECT_TRUE(warnings.empty());
}

TEST(NgAreaWriterTest, StyleWordsAndWhatNgCannotSay) {
    const std::vector<WarningKind> none;
    const std::vector<WarningKind> level = {WarningKind::NgLevelWrite};
    const std::vector<WarningKind> address = {WarningKind::NgOtherAddress};
    const std::vector<WarningKind> nul = {WarningKind::NgTextWithNul};
    const struct {
        const char* what;
        bool squish;
        bool realName;
        bool readOnly;
        char level;
        std::int32_t address;
        std::string description;
        const char* style;
        std::vector<WarningKind> warnings;
    } cases[] = {
        {"squish", true, false, false, 0, 0, "Desc", "[\"Squish\", \"Echo\", \"Pub\"]", none},
        {"*.MSG, real name", false, true, false, 0, 0, "Desc",
         "[\"*.MSG\", \"Echo\", \"Pub\", \"RealName\"]", none},
        {"read-only", true, false, true, 0, 0, "Desc",
         "[\"Squish\", \"Echo\", \"Pub\", \"ReadOnly\"]", none},
        // Writing for a level is a menu override NG lacks: read-only for all, said.
        {"read-only but for Clerk", true, false, true, 'C', 0, "Desc",
         "[\"Squish\", \"Echo\", \"Pub\", \"ReadOnly\"]", level},
        {"second address", true, false, false, 0, 1, "Desc", "[\"Squish\", \"Echo\", \"Pub\"]",
         address},
        {"NUL in the description", true, false, false, 0, 0, std::string("De\0sc", 5),
         "[\"Squish\", \"Echo\", \"Pub\"]", nul},
    };
    for (const auto& c : cases) {
        AreaBlock block = Block("T", 'F', 1);
        block.squishFormat = c.squish;
        block.attributes.realName = c.realName;
        block.attributes.readOnly = c.readOnly;
        block.attributes.readOnlyLevel = c.level;
        block.attributes.addressIndex = c.address;
        block.description = c.description;
        // A value other than 0 shows that renum_max is taken from the block. The three lines are
        // searched for as one piece, which also pins the end of the style list.
        block.renumMax = 7;
        std::vector<Warning> warnings;
        const std::string out = Written(TwoDivisions(), {block}, warnings);
        EXPECT_NE(out.find(std::string("style = ") + c.style + "\nrenum_max = 7\nrenum_days = 0"),
                  std::string::npos)
            << c.what << '\n'
            << out;
        // Has to stop the test on a mismatch, since the loop below indexes c.warnings by the size
        // of warnings.
        ASSERT_EQ(warnings.size(), c.warnings.size()) << c.what;
        for (std::size_t i = 0; i < warnings.size(); ++i) {
            EXPECT_EQ(warnings[i].what, c.warnings[i]) << c.what;
            // The console's counted line names the first area by tag and name.
            EXPECT_EQ(warnings[i].subject, "T") << c.what;
            EXPECT_EQ(warnings[i].block, "F1") << c.what;
        }
    }
}

std::size_t Occurrences(std::string_view text, std::string_view piece) {
    std::size_t count = 0;
    // Starts again one character further on, so overlapping finds count too: "aa" stands twice in
    // "aaa".
    for (std::size_t at = text.find(piece); at != std::string_view::npos;
         at = text.find(piece, at + 1)) {
        ++count;
    }
    return count;
}

// The writer looks at an area's texts once for all its tables and at the configuration's once
// per run: they are escaped all the same, also in an area's second table and in an area after
// one that needed none.
TEST(NgAreaWriterTest, EscapesTheAreasTextsAndTheConfigurations) {
    Configuration configuration = TwoDivisions();
    GroupRule& rule = configuration.groupRules[0];
    rule.access = "Nor\\mal";
    rule.originText = "Die \"Box\"";
    AreaBlock first = Block("A", 'F', 1);
    first.description = "Sag \"Hallo\"";
    first.messageBasePath = "D:\\MSGS\\A";
    // Access and origin are the rule's texts, shared by all three blocks; description and path
    // belong to the area.
    first.attributes.access = rule.access;
    first.attributes.originText = rule.originText;
    // Copied before first is renumbered, so plain stays F1; first becomes F2 and its copy second
    // F3, two tables of area A behind one of area B. Hence the counts below: 2 for the texts of A,
    // 1 for those of B and 3 for access and origin.
    AreaBlock plain = first;
    plain.tag = "B";
    plain.description = "Desc";
    plain.messageBasePath = "/m/b";
    first.number = 2;
    AreaBlock second = first;
    second.number = 3;
    std::vector<Warning> warnings;
    const std::string out = Written(configuration, {plain, first, second}, warnings);
    EXPECT_EQ(Occurrences(out, "description = \"Sag \\\"Hallo\\\"\"\n"), 2U) << out;
    EXPECT_EQ(Occurrences(out, "path = \"D:\\\\MSGS\\\\A\"\n"), 2U) << out;
    EXPECT_EQ(Occurrences(out, "description = \"Desc\"\n"), 1U) << out;
    EXPECT_EQ(Occurrences(out, "path = \"/m/b\"\n"), 1U) << out;
    EXPECT_EQ(Occurrences(out, "acs = \"Nor\\\\mal\"\n"), 3U) << out;
    EXPECT_EQ(Occurrences(out, "origin = \"Die \\\"Box\\\"\"\n"), 3U) << out;
    EXPECT_TRUE(warnings.empty());
}

TEST(NgAreaWriterTest, DotInNameBecomesUnderscoreSaidOncePerPrefix) {
    Configuration configuration = TwoDivisions();
    // A name is prefix and number with the dot replaced: "F." and 1 give F_1. Both blocks share
    // the prefix, so the second adds no warning.
    configuration.groupRules[0].prefix = "F.";
    AreaBlock first = Block("A", 'F', 1);
    first.prefix = "F.";
    AreaBlock second = first;
    second.tag = "B";
    second.number = 2;
    std::vector<Warning> warnings;
    const std::string out = Written(configuration, {first, second}, warnings);
    EXPECT_NE(out.find("name = \"F_1\""), std::string::npos);
    EXPECT_NE(out.find("name = \"F_2\""), std::string::npos);
    EXPECT_EQ(warnings.size(), 1U);
}

TEST(NgAreaWriterTest, KnowsHandKeptTagsAndCountsItsOwnAreas) {
    const std::string text =
        "[[area]]\ntag = \"hand\"\ndivision = \"\"\n\n"
        "[[area]]\ntag = \"MINE\"\ndivision = \"LOKAL\"\n";
    const std::string record = RecordOf(text);
    // Tables hold offsets into the text they were read from, so each parse stands beside its own
    // text: the file first, then the record.
    OldAreaFile old{text, ReadNgAreas(text), record, ReadNgAreas(record)};
    const NgAreaWriter writer(TwoDivisions(), &old);
    std::vector<Warning> warnings;
    // Tags are compared without case: HAND finds the entry written as hand.
    EXPECT_TRUE(writer.KeptByHand("HAND", warnings));
    EXPECT_FALSE(writer.KeptByHand("MINE", warnings));
    EXPECT_EQ(warnings.size(), 1U);
    // The count takes in MINE and leaves out hand, whose division is empty.
    EXPECT_EQ(writer.OwnAreasBefore(), 1);
}

}  // namespace
}  // namespace tarnvex
