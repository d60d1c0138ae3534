#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "formats/maximus_ng.h"
#include "report/area_changes.h"
#include "report/change_lines.h"

namespace tarnvex {
namespace {

AreaBlock Block(std::string_view tag, std::int32_t number, std::string_view path) {
    return GroupFBlock(tag, number, path);
}

// One line per change, in NG's words.
std::vector<std::string> Lines(const AreaChanges& changes) {
    std::vector<std::string> lines;
    AppendChangeLines(lines, changes, kMaximusNgFormat);
    return lines;
}

// What the change report makes of the blocks written against `oldText`.
struct Report {
    std::string problem;
    std::vector<std::string> lines;
    std::int64_t oldAreas = 0;
};

// A record that names the tables of the echomail division as this program's.
std::string RecordOf(const std::string& text) {
    std::string record;
    for (const NgTable& table : ReadNgAreas(text).tables) {
        const std::string_view division =
            table.kind == NgTableKind::Division ? table.key : table.division;
        if (table.kind == NgTableKind::Other || !EqualsNoCase(division, "echomail")) continue;
        record.append(text, table.begin, table.end - table.begin);
    }
    return record;
}

Report ReportOn(const std::string& oldText, const std::vector<AreaBlock>& blocks) {
    const Configuration configuration = OneGroup();
    const std::string record = RecordOf(oldText);
    const OldAreaFile old{oldText, ReadNgAreas(oldText), ReadNgRecord(record), {}};
    NgAreaWriter writer(configuration, &old);
    AreaChanges changes(std::make_unique<std::istringstream>(oldText), kMaximusNgFormat, "",
                        writer.OwnBlocksOf());
    const Settings settings;
    std::string out;
    std::vector<Warning> warnings;
    for (const AreaBlock& block : blocks) {
        AreaOutcome outcome;
        outcome.blocks.emplace_back();
        const std::size_t start = out.size();
        EXPECT_TRUE(writer.WriteBlock(out, block, warnings));
        const AreaLine area{std::string(block.tag), 'F', {}, kNoAccessNumber, "Desc"};
        changes.Area(area, "LIST", block.number, outcome, writer.AreaText(out, start), settings);
    }
    changes.Finish();
    return Report{changes.Problem(), Lines(changes), changes.Counts().oldAreas};
}

// The sysop's division and areas around this program's own: only the own tables are compared,
// and NG's editor may have rewritten them in its own key order and with comments; the
// sysop's own keys stay where they stand and are no change of this program's.
TEST(NgChangesTest, ComparesOwnAreaTablesByTagAndKey) {
    const std::string oldText =
        "# hand-kept\n"
        "[[division]]\nname = \"Haus\"\nkey = \"haus\"\n\n"
        "[[area]]\nname = \"H1\"\ndivision = \"haus\"\ntag = \"HAND\"\npath = \"/h\"\n\n"
        "[[division]]\nname = \"Echomail\"\nkey = \"ECHOMAIL\"\n\n"
        // Same values as written now, other order, a comment, no optional keys missing.
        "[[area]]\ntag = \"KEEP\"   # from the editor\nname = \"F1\"\ndescription = \"Desc\"\n"
        "acs = \"Normal\"\nmenu = \"\"\ndivision = \"echomail\"\npath = \"/m/keep\"\nowner = \"\"\n"
        "origin = \"\"\nattach_path = \"\"\nbarricade = \"\"\n"
        "style = [\"Squish\", \"Echo\", \"Pub\"]\nrenum_max = 0\nrenum_days = 0\n\n"
        "[[area]]\nname = \"F2\"\ndivision = \"echomail\"\ntag = \"MOVED\"\npath = \"/m/old\"\n"
        "acs = \"Normal\"\nstyle = [\"Squish\", \"Echo\"]\nfarbe = \"blau\"\n\n"
        "[[area]]\nname = \"F3\"\ndivision = \"echomail\"\ntag = \"GONE\"\npath = \"/m/gone\"\n";
    const Report report = ReportOn(oldText, {Block("KEEP", 1, "/m/keep"),
                                             Block("MOVED", 2, "/m/new"), Block("NEW", 3, "/m/n")});
    ASSERT_EQ(report.problem, "");
    const std::vector<std::string> expected = {
        "* MOVED: area F2: style \"Squish, Echo\" -> \"Squish, Echo, Pub\", description \"\" -> "
        "\"Desc\", path \"/m/old\" -> \"/m/new\", other \"division = echomail\" -> "
        "\"attach_path =  / barricade =  / division = echomail / menu =  / owner =  / "
        "renum_days = 0 / renum_max = 0\"",
        "+ NEW: area F3",
        "- GONE: area F3",
    };
    EXPECT_EQ(report.lines, expected);
    // The sysop's area is none of this program's: maxdrop counts three.
    EXPECT_EQ(report.oldAreas, 3);
}

// Before the first run the file holds the sysop's tables alone: nothing to compare with, as
// without a file, and no list of every area as added. A division of this program's, even
// without areas, is a file it wrote, and compared.
TEST(NgChangesTest, AFileWithoutOwnTablesIsNoComparison) {
    const std::string handKept =
        "[[division]]\nname = \"Haus\"\nkey = \"haus\"\n\n"
        "[[area]]\nname = \"H1\"\ndivision = \"haus\"\ntag = \"HAND\"\npath = \"/h\"\n\n";
    const Report first = ReportOn(handKept, {Block("NEW", 1, "/m/n")});
    EXPECT_EQ(first.problem, "keine Bereiche von TARNVEX");
    EXPECT_TRUE(first.lines.empty());

    const Report later =
        ReportOn(handKept + "[[division]]\nname = \"Echomail\"\nkey = \"echomail\"\n",
                 {Block("NEW", 1, "/m/n")});
    EXPECT_EQ(later.problem, "");
    EXPECT_EQ(later.lines, std::vector<std::string>{"+ NEW: area F1"});
}

}  // namespace
}  // namespace tarnvex
