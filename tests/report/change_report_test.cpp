/*
 * Checks the change report from end to end: a format's own writer makes an old file, the text it
 * writes for the new areas goes area by area to AreaChanges, and the result is compared as short
 * lines with a table. Written gives the old text, and Changes writes the new areas against it,
 * calls Finish and then reads problem, counts and changes. InWords puts a format's words into the
 * expected lines, so one table serves all of AreaFormats. DivisionNight takes the same path for
 * Maximus 3 alone, once to make the old file and once to compare with it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/text.h"
#include "formats/area_format.h"
#include "formats/maximus3.h"
#include "formats/maximus_ng.h"
#include "formats/ng_record_of.h"
#include "report/area_changes.h"
#include "report/change_lines.h"

namespace tarnvex {
namespace {

// One table of change-report cases over every format: each writes the old file with its own
// writer, then the new areas against it, and the report must say the same in its words.

struct Area {
    const char* tag;
    // Besides the number, the path is the one thing a case can change under a tag; GroupFBlock
    // fixes the rest.
    const char* path;
};

AreaBlock Block(const Area& area, std::int32_t number) {
    return GroupFBlock(area.tag, number, area.path);
}

// The file `format` writes for `areas` where no file was.
std::string Written(const AreaFormat& format, const std::vector<Area>& areas) {
    const Configuration configuration = OneGroup();
    const AddressTable addresses;
    // A format that merges gets an old file without content here, any other a null pointer.
    const OldAreaFile none{};
    const std::unique_ptr<AreaWriter> writer =
        format.makeWriter(configuration, addresses, format.merges ? &none : nullptr);
    std::string out;
    writer->WriteHeader(out);
    std::vector<Warning> warnings;
    // Numbers follow the order of the list, so the third area becomes F3. An area put in front
    // therefore renames all behind it.
    std::int32_t number = 0;
    for (const Area& area : areas)
        EXPECT_TRUE(writer->WriteBlock(out, Block(area, ++number), warnings)) << area.tag;
    std::string file;
    // WriteEnd may hand over its output in pieces: the callback saves `out` before emptying it, so
    // the order of the file is kept.
    writer->WriteEnd(out, [&] {
        file += out;
        out.clear();
    });
    // What WriteEnd put into `out` after its last callback, or everything if it made none, is
    // still missing from `file`.
    return file + out;
}

// What the guards judge, then "+ TAG: NAME", "- TAG: NAME", "* TAG: changes", as the report
// has them for `now` against the file written for `before`.
std::vector<std::string> Changes(const AreaFormat& format, const std::vector<Area>& before,
                                 const std::vector<Area>& now) {
    const Configuration configuration = OneGroup();
    const AddressTable addresses;
    const std::string oldText = Written(format, before);
    // Formats that do not merge get an empty record and empty areas, so the NG readers have
    // nothing of their text to read.
    const std::string record = format.merges ? RecordOf(oldText) : std::string();
    const OldAreaFile old{
        oldText,
        ReadNgAreas(format.merges ? std::string_view(oldText) : std::string_view()),
        ReadNgRecord(record),
        {}};
    const std::unique_ptr<AreaWriter> writer =
        format.makeWriter(configuration, addresses, format.merges ? &old : nullptr);
    std::string out;
    writer->WriteHeader(out);
    // Has to stand between WriteHeader and the first WriteBlock: `out` holds the header alone
    // here, and that is what AreaChanges takes as its header argument.
    AreaChanges changes(std::make_unique<std::istringstream>(oldText), format, out,
                        writer->OwnBlocksOf());
    const Settings settings;
    std::vector<Warning> warnings;
    std::int32_t number = 0;
    for (const Area& area : now) {
        AreaOutcome outcome;
        // One entry for the one block written per area; an outcome without blocks would stand for
        // an area left out.
        outcome.blocks.emplace_back();
        // Taken before the block is written, so that AreaText can tell this area's text from what
        // `out` already holds.
        const std::size_t start = out.size();
        EXPECT_TRUE(writer->WriteBlock(out, Block(area, ++number), warnings)) << area.tag;
        const AreaLine line{area.tag, 'F', {}, kNoAccessNumber, "Desc"};
        changes.Area(line, "LIST", number, outcome, writer->AreaText(out, start), settings);
    }
    // That an old area is gone is certain only after the last new one, so Finish comes before the
    // results are read.
    changes.Finish();
    std::vector<std::string> lines;
    // No case expects a problem line, so a comparison that did not take place fails the test
    // instead of passing as "nothing changed".
    if (!changes.Problem().empty()) lines.push_back("problem " + changes.Problem());
    // What the guards judge lost. (The old file's totals the control files count only once an
    // area differs, NG's always: not compared here.)
    const ChangeCounts& counts = changes.Counts();
    std::string guard = "lost blocks ";
    AppendDecimal(guard, counts.removedBlocks);
    guard += ", areas ";
    AppendDecimal(guard, counts.removed);
    lines.push_back(guard);
    AppendChangeLines(lines, changes, format);
    return lines;
}

// The case's lines in the format's words: "{area}" its block keyword, "{path}" its label of
// the path.
std::string InWords(std::string line, const AreaFormat& format) {
    const auto put = [&line](std::string_view mark, std::string_view word) {
        // Each search starts again at the front of the line, so a word must not contain its own
        // mark or the loop would not end.
        for (std::size_t at = line.find(mark); at != std::string::npos; at = line.find(mark))
            line.replace(at, mark.size(), word);
    };
    // The keyword goes in without its last character; the case lines bring their own space before
    // the block's name.
    put("{area}", format.blockKeyword.substr(0, format.blockKeyword.size() - 1));
    put("{path}", FieldLabel(BlockField::Path, format));
    return line;
}

TEST(ChangeReportTest, OneTableOverEveryFormat) {
    // Written as KEEP F1, MOVED F2 and GONE F3, the names the cases below refer to.
    const std::vector<Area> old = {{"KEEP", "/m/keep"}, {"MOVED", "/m/old"}, {"GONE", "/m/gone"}};
    // Areas are matched by tag, not by block name. In the third case NEW takes over F3 from GONE,
    // yet both get a line and one block counts as lost. In the last, FIRST takes F1 and the others
    // move up by one, so three blocks are renamed and none is lost. An area that stays the same,
    // as KEEP in the third case, has no line.
    const struct {
        const char* what;
        std::vector<Area> now;
        std::vector<std::string> lines;
    } cases[] = {
        {"unchanged", old, {"lost blocks 0, areas 0"}},
        {"all gone",
         {},
         {"lost blocks 3, areas 3", "- KEEP: {area} F1", "- MOVED: {area} F2",
          "- GONE: {area} F3"}},
        {"a path changed, an area added, one gone",
         {{"KEEP", "/m/keep"}, {"MOVED", "/m/new"}, {"NEW", "/m/n"}},
         {"lost blocks 1, areas 1", "* MOVED: {area} F2: {path} \"/m/old\" -> \"/m/new\"",
          "+ NEW: {area} F3", "- GONE: {area} F3"}},
        {"an area added first renumbers the others",
         {{"FIRST", "/m/f"}, {"KEEP", "/m/keep"}, {"MOVED", "/m/old"}, {"GONE", "/m/gone"}},
         {"lost blocks 0, areas 0", "+ FIRST: {area} F1", "* KEEP: {area} F2 (was {area} F1)",
          "* MOVED: {area} F3 (was {area} F2)", "* GONE: {area} F4 (was {area} F3)"}},
    };
    for (const AreaFormat* format : AreaFormats()) {
        for (const auto& c : cases) {
            // Built anew for each format, since the keyword and the path's label differ between
            // them.
            std::vector<std::string> expected;
            for (const std::string& line : c.lines)
                expected.push_back(InWords(line, *format));
            EXPECT_EQ(Changes(*format, old, c.now), expected) << format->name << ": " << c.what;
        }
    }
}

// Maximus 3's divisions: an area named as the BBS names it, KEY.NAME.
struct GroupedArea {
    const char* tag;
    // Decides the group, and with it the prefix and which of the two number series the block
    // counts in.
    char letter;
    const char* description;
};

// The file written for `areas` with the group rules F and L and `divisions`, and where `old` is
// not empty, the report's lines against it, as Changes gives them.
std::vector<std::string> DivisionNight(const std::vector<DivisionRule>& divisions,
                                       const std::vector<GroupedArea>& areas, std::string& file,
                                       const std::string& old = {}) {
    Configuration configuration;
    // The prefix is the letter itself, so blocks are named F1, F2 and L1 before a division's key
    // is put in front.
    for (const char* letter : {"F", "L"}) {
        GroupRule& rule = configuration.groupRules.emplace_back();
        rule.letter = letter[0];
        rule.prefix = letter;
        rule.access = "Normal";
    }
    configuration.divisions = divisions;
    // The writer gets no old file on either night; the old text goes to AreaChanges alone.
    const std::unique_ptr<AreaWriter> writer =
        kMaximus3Format.makeWriter(configuration, AddressTable(), nullptr);
    std::string out;
    writer->WriteHeader(out);
    // Stays null on the night that only makes the old file, and the code below skips the
    // comparison then.
    std::unique_ptr<AreaChanges> changes;
    if (!old.empty()) {
        changes = std::make_unique<AreaChanges>(std::make_unique<std::istringstream>(old),
                                                kMaximus3Format, out);
    }
    std::vector<Warning> warnings;
    // Index 0 counts group F, index 1 group L: ONE, TWO, THREE with the letters F, L, F become F1,
    // L1, F2.
    std::int32_t numbers[2] = {};
    std::int64_t line = 0;
    for (const GroupedArea& area : areas) {
        // The path is the same for all areas, so no path change mixes into the lines. Block sets
        // group F, which the next lines replace.
        AreaBlock block = Block({area.tag, "/m/p"}, ++numbers[area.letter == 'L']);
        block.prefix = area.letter == 'L' ? "L" : "F";
        block.groupLetter = area.letter;
        block.description = area.description;
        AreaOutcome outcome;
        outcome.blocks.emplace_back();
        const std::size_t start = out.size();
        EXPECT_TRUE(writer->WriteBlock(out, block, warnings)) << area.tag;
        // A view, handed to AreaChanges before the next block is written to `out`.
        const std::string_view text = writer->AreaText(out, start);
        const AreaLine listed{area.tag, area.letter, {}, kNoAccessNumber, area.description};
        if (changes) changes->Area(listed, "LIST", ++line, outcome, text, Settings{});
    }
    // The caller's string may hold an earlier text; the file is to be this night's alone.
    file.clear();
    writer->WriteEnd(out, [&] {
        file += out;
        out.clear();
    });
    file += out;
    std::vector<std::string> lines;
    if (!changes) return lines;
    changes->Finish();
    std::string guard = "lost blocks ";
    AppendDecimal(guard, changes->Counts().removedBlocks);
    lines.push_back(guard);
    AppendChangeLines(lines, *changes, kMaximus3Format);
    return lines;
}

TEST(ChangeReportTest, Max3DivisionsAreOfTheAreasNames) {
    // `lokal` and `lokalToFido` are both for letter L and differ in the key, which is how a case
    // moves TWO from one division to another without touching its group.
    const DivisionRule fido{'F', "fido", "FidoNet", {}, 1};
    const DivisionRule lokal{'L', "lokal", "Lokal", {}, 2};
    const DivisionRule lokalToFido{'L', "fido", "FidoNet", {}, 2};
    const std::vector<GroupedArea> areas = {
        {"ONE", 'F', "Eins"}, {"TWO", 'L', "Zwei"}, {"THREE", 'F', "Drei"}};
    // A division changes only the part of the name before the dot, so no case loses a block. In
    // "into divisions" there is a rule for F alone: ONE and THREE get the key, while TWO stays L1
    // and has no line. In "out of them" all three lose theirs.
    const struct {
        const char* what;
        std::vector<DivisionRule> before;
        std::vector<DivisionRule> now;
        std::vector<GroupedArea> areas;
        std::vector<std::string> lines;
    } cases[] = {
        {"unchanged", {fido, lokal}, {fido, lokal}, areas, {"lost blocks 0"}},
        {"a description changed inside",
         {fido, lokal},
         {fido, lokal},
         {{"ONE", 'F', "Eins"}, {"TWO", 'L', "Zwei"}, {"THREE", 'F', "3"}},
         {"lost blocks 0", "* THREE: MsgArea fido.F2: Desc \"Drei\" -> \"3\""}},
        // Moved between divisions, into one, out of one: the BBS's name changes, no area lost.
        {"moved",
         {fido, lokal},
         {fido, lokalToFido},
         areas,
         {"lost blocks 0", "* TWO: MsgArea fido.L1 (was MsgArea lokal.L1)"}},
        {"into divisions",
         {},
         {fido},
         areas,
         {"lost blocks 0", "* ONE: MsgArea fido.F1 (was MsgArea F1)",
          "* THREE: MsgArea fido.F2 (was MsgArea F2)"}},
        {"out of them",
         {fido, lokal},
         {},
         areas,
         {"lost blocks 0", "* ONE: MsgArea F1 (was MsgArea fido.F1)",
          "* TWO: MsgArea L1 (was MsgArea lokal.L1)", "* THREE: MsgArea F2 (was MsgArea fido.F2)"}},
    };
    for (const auto& c : cases) {
        std::string old;
        // The old file is always made from the common `areas`, so a case differs from it only by
        // its own divisions and areas. Were it empty, the second call would return no lines and
        // miss the expected "lost blocks 0".
        DivisionNight(c.before, areas, old);
        std::string file;
        EXPECT_EQ(DivisionNight(c.now, c.areas, file, old), c.lines) << c.what;
    }
}

}  // namespace
}  // namespace tarnvex
