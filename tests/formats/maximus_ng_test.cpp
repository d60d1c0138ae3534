/*
 * Drives NgAreaWriter with small hand-built area lists and compares the TOML text, the warnings
 * and the record it yields with literal expectations. The simpler tests go through a helper that
 * writes header, blocks and end into one string. The merge tests also hand the writer an old file
 * and the record of what it wrote before, and check which tables stay, change, vanish or move. A
 * last helper chains whole nights, feeding one run's file and record into the next, so a run can
 * be shown to reproduce its own output. The calls keep one order: WriteHeader, then per area
 * WriteBlock, KeepsArea and AreaText, then WriteEnd, and only after that TakeWarnings and the last
 * PutRecord.
 */
#include "formats/maximus_ng.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/group_rules.h"
#include "config/settings.h"
#include "formats/ng_record_of.h"

namespace tarnvex {
namespace {

// The return value says which kinds of unprintable bytes were replaced, as flags that can combine:
// ESC followed by NUL gives both. A tab has an escape of its own and raises no flag, while 0x7f
// counts as a control like the bytes below 0x20. Bytes from 0x80 up pass through unchanged.
TEST(AppendTomlStringTest, WritesOnlyWhatNgDecodesAndKeepsCodePageBytes) {
    // Two spellings in the rows matter. The umlaut literals are split before the "e", since a hex
    // escape takes every hex digit that follows and would swallow it. The rows with a NUL give
    // std::string a length, because the constructor from a plain literal would stop at the NUL.
    const struct {
        std::string text;
        std::string written;
        ControlsInText controls;
    } cases[] = {
        {"plain", "\"plain\"", kNoControls},
        {"a\\b \"q\"", "\"a\\\\b \\\"q\\\"\"", kNoControls},
        {"a\tb", "\"a\\tb\"", kNoControls},
        // NG reads \u001B as "u001B": a control character is a '?', as the console shows it.
        {"\x1b[1mBold\x01\x1f\x7f", "\"?[1mBold???\"", kControlInText},
        {"\r\n", "\"??\"", kControlInText},
        {"Gr\x81\xe1"
         "e",
         "\"Gr\x81\xe1"
         "e\"",
         kNoControls},
        {std::string("a\0b", 3), "\"a?b\"", kNulInText},
        {std::string("\x1b\0", 2), "\"??\"", kControlInText | kNulInText},
    };
    for (const auto& c : cases) {
        // A fresh string per case, since the function appends to what is already there.
        std::string out;
        EXPECT_EQ(AppendTomlString(out, c.text), c.controls) << c.text;
        EXPECT_EQ(out, c.written) << c.text;
    }
}

// Two group letters in two divisions, one in the echomail division; blocks come interleaved.
Configuration TwoDivisions() {
    // F and N fall into the echomail division and only L gets its own, so blocks given in the
    // order L, F, N have to be regrouped on output.
    Configuration configuration = GroupRules({'F', 'L', 'N'});
    // "Worthy" differs from the "Normal" that Block gives each area, so a test can tell a
    // division's access from an area's.
    configuration.divisions.push_back(DivisionRule{'L', "lokal", "Lokal", "Worthy", 1});
    return configuration;
}

// Builds an area that writes without a warning under TwoDivisions; tests then change just the
// field they are about. Prefix and number together make the area's name, so letter 'F' with number
// 1 becomes F1.
AreaBlock Block(std::string_view tag, char letter, std::int32_t number) {
    AreaBlock block;
    block.tag = tag;
    block.description = "Desc";
    block.messageBasePath = "/m/x";
    block.squishFormat = true;
    // Any letter other than F and L gets the prefix "N", so a new group letter needs a branch
    // here.
    block.prefix = std::string_view(letter == 'F' ? "F" : letter == 'L' ? "L" : "N");
    block.groupLetter = letter;
    block.number = number;
    block.attributes.access = "Normal";
    return block;
}

// Runs one complete write and returns the file as a single string. Without an old file the writer
// lays out everything afresh; with texts set to false the warnings still arrive, but with empty
// text.
std::string Written(const Configuration& configuration, const std::vector<AreaBlock>& blocks,
                    std::vector<Warning>& warnings, const OldAreaFile* old = nullptr,
                    bool texts = true) {
    NgAreaWriter writer(configuration, old);
    // Set before the first block, so that it holds for the warnings of every area.
    writer.WantAreaWarningTexts(texts);
    std::string out;
    writer.WriteHeader(out);
    for (const AreaBlock& block : blocks)
        EXPECT_TRUE(writer.WriteBlock(out, block, warnings));
    // What the writer hands on goes to the file first.
    std::string file;
    // The callback empties the buffer each time the writer asks for it, which keeps the pieces in
    // file order. Whatever WriteEnd adds after its last call is still in out, hence the sum in the
    // return; returning file alone would lose that tail.
    writer.WriteEnd(out, [&] {
        file += out;
        out.clear();
    });
    return file + out;
}

// NG's buffers hold 119 bytes of a path: an absolute one counts alone, a relative one joined to
// sys_path.
TEST(NgPathTest, LengthAsNgUsesThePath) {
    // One hundred bytes bring a joined path close to the limit: "/home/bbs/maximus" has 17 bytes,
    // plus a separator and 100 makes 118, while the 19 bytes of "/home/bbs/maximusng" make 120. A
    // separator is counted only where sys_path does not end in one: "/bbs" and "/bbs/" both give
    // 11 with "msgs/a". A leading slash, backslash or drive letter makes a path absolute.
    const std::string long100(100, 'm');
    const struct {
        const char* sysPath;
        std::string path;
        std::size_t length;
    } cases[] = {
        {"/bbs", "msgs/a", 11},
        {"/bbs/", "msgs/a", 11},
        {"C:\\MAX\\", "MSGS\\A", 13},
        {"/bbs", "/var/m/a", 8},
        {"/bbs", "\\m\\a", 4},
        {"/bbs", "d:\\m\\a", 6},
        {"", "msgs/a", 6},  // no sys_path known: the path alone
        {"/home/bbs/maximus", long100, 118},
        {"/home/bbs/maximusng", long100, 120},
        {"/home/bbs/maximusng", "/" + long100, 101},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NgPathLength(c.sysPath, c.path), c.length) << c.sysPath << " " << c.path;

    Configuration configuration = TwoDivisions();
    configuration.settings.ngSysPath = "/home/bbs/maximusng";
    NgAreaWriter writer(configuration, nullptr);
    // Twenty bytes of directory and 99 of name make exactly 119, which still fits: the limit is
    // inclusive.
    EXPECT_FALSE(writer.RefusedPath("A", "/home/bbs/maximusng/" + long100.substr(1)));
    // The same directory given by way of sys_path, with one more byte in the name: 19 + 1 + 100 =
    // 120, the first length refused.
    const std::optional<Warning> refused = writer.RefusedPath("A", long100);
    // Has to be an ASSERT, since the next check dereferences the optional.
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->text,
              "ECHOAREA A: Pfad mit sys_path 120 Bytes lang - NG haelt hoechstens 119, kein "
              "Eintrag !");
    // An absolute path of 120 bytes is refused too, but the text leaves out sys_path, as that
    // played no part in the length.
    EXPECT_EQ(writer.RefusedPath("A", "/" + std::string(119, 'm'))->text,
              "ECHOAREA A: Pfad 120 Bytes lang - NG haelt hoechstens 119, kein Eintrag !");
}

// As NG's editor writes the file: a blank line, every division, then every area.
TEST(NgAreaWriterTest, GroupsAreasByDivisionInGroupRuleOrder) {
    std::vector<Warning> warnings;
    // Passed in the order A, B, C but expected as B, C, A: F and N share the first division, L has
    // the second.
    const std::string out = Written(
        TwoDivisions(), {Block("A", 'L', 1), Block("B", 'F', 1), Block("C", 'N', 1)}, warnings);
    // Fourteen bytes are the newline, the twelve of "[[division]]" and its own newline, so this
    // pins the blank line at the very start of the file.
    EXPECT_EQ(out.substr(0, 14), "\n[[division]]\n");
    const std::vector<std::string> order = {"key = \"echomail\"", "key = \"lokal\"", "tag = \"B\"",
                                            "tag = \"C\"", "tag = \"A\""};
    std::size_t at = 0;
    // Each search starts where the last one hit, so a text that exists but stands too early counts
    // as missing. That is what turns plain lookups into a check of the order.
    for (const std::string& text : order) {
        const std::size_t found = out.find(text, at);
        ASSERT_NE(found, std::string::npos) << text << " after " << at << " in\n" << out;
        at = found;
    }
    EXPECT_NE(out.find("division = \"lokal\"\n"), std::string::npos);
    // Only the division carries "Worthy", and display_file must follow it directly, so the key
    // order inside the division table is pinned as well.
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
    const std::vector<WarningKind> control = {WarningKind::NgTextWithControl};
    // The first three style words are fixed in their order, message format, Echo, Pub; RealName or
    // ReadOnly come behind them. Rows whose setting has no counterpart in NG still expect a
    // complete table: the loss shows only as a warning. Level 0 stands for no exception to
    // read-only, address 0 for the first address.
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
        {"ANSI in the description", true, false, false, 0, 0, "\x1b[1mDesc",
         "[\"Squish\", \"Echo\", \"Pub\"]", control},
    };
    for (const auto& c : cases) {
        AreaBlock block = Block("T", 'F', 1);
        block.squishFormat = c.squish;
        block.attributes.realName = c.realName;
        block.attributes.readOnly = c.readOnly;
        block.attributes.readOnlyLevel = c.level;
        block.attributes.addressIndex = c.address;
        block.description = c.description;
        block.renumMax = 7;
        std::vector<Warning> warnings;
        const std::string out = Written(TwoDivisions(), {block}, warnings);
        // The style is looked up together with the two lines after it, so an extra word in the
        // list or a key slipped in between fails the test.
        EXPECT_NE(out.find(std::string("style = ") + c.style + "\nrenum_max = 7\nrenum_days = 0"),
                  std::string::npos)
            << c.what << '\n'
            << out;
        // Stops here on a wrong count, since the loop below indexes the expected kinds by the same
        // position.
        ASSERT_EQ(warnings.size(), c.warnings.size()) << c.what;
        // Where no log takes their texts, the same warnings without them.
        std::vector<Warning> untold;
        // Leaving the warning texts out must not change a byte of the file, only the text field of
        // the warnings. Kind, subject and block stay filled, as the console's count needs them.
        EXPECT_EQ(Written(TwoDivisions(), {block}, untold, nullptr, false), out) << c.what;
        ASSERT_EQ(untold.size(), warnings.size()) << c.what;
        for (std::size_t i = 0; i < warnings.size(); ++i) {
            EXPECT_EQ(warnings[i].what, c.warnings[i]) << c.what;
            // The console's counted line names the first area by tag and name.
            EXPECT_EQ(warnings[i].subject, "T") << c.what;
            EXPECT_EQ(warnings[i].block, "F1") << c.what;
            EXPECT_FALSE(warnings[i].text.empty()) << c.what;
            EXPECT_EQ(untold[i].what, warnings[i].what) << c.what;
            EXPECT_EQ(untold[i].subject + "|" + untold[i].block, "T|F1") << c.what;
            EXPECT_TRUE(untold[i].text.empty()) << c.what;
        }
    }
}

// NG keeps the purge limits in 16 bits: 70000 would read as 4464, 65536 as no limit at all.
TEST(NgAreaWriterTest, PurgeLimitsBeyondSixteenBitsAreTheLargestNgHolds) {
    // 65535 itself is written without a warning; one more is already cut. Where both limits are
    // too large they share one warning joined by "und", and where only one is, the text names that
    // one alone: 0 and 99999 mention only renum_days.
    const struct {
        std::int32_t max;
        std::int32_t days;
        const char* written;
        std::vector<std::string> warnings;
    } cases[] = {
        {65535, 0, "renum_max = 65535\nrenum_days = 0\n", {}},
        {70000,
         65536,
         "renum_max = 65535\nrenum_days = 65535\n",
         {"ECHOAREA T Area F1: renum_max 70000 und renum_days 65536 - NG haelt hoechstens 65535, "
          "65535 geschrieben !"}},
        {0,
         99999,
         "renum_max = 0\nrenum_days = 65535\n",
         {"ECHOAREA T Area F1: renum_days 99999 - NG haelt hoechstens 65535, 65535 geschrieben "
          "!"}},
    };
    for (const auto& c : cases) {
        AreaBlock block = Block("T", 'F', 1);
        block.renumMax = c.max;
        block.renumDays = c.days;
        std::vector<Warning> warnings;
        const std::string out = Written(TwoDivisions(), {block}, warnings);
        EXPECT_NE(out.find(c.written), std::string::npos) << out;
        ASSERT_EQ(warnings.size(), c.warnings.size()) << c.max;
        for (std::size_t i = 0; i < warnings.size(); ++i)
            EXPECT_EQ(warnings[i].text, c.warnings[i]) << c.max;
    }
}

// Moves on by one byte after each hit, so overlapping hits count as well: "aa" is found twice in
// "aaa". The pieces searched for here end in a newline and cannot overlap themselves.
std::size_t Occurrences(std::string_view text, std::string_view piece) {
    std::size_t count = 0;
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
    // A reference into the configuration, so the two assignments below change the rule the writer
    // will be given. The blocks then take the same access and origin from it, as if built from
    // that rule.
    GroupRule& rule = configuration.groupRules[0];
    rule.access = "Nor\\mal";
    rule.originText = "Die \"Box\"";
    AreaBlock first = Block("A", 'F', 1);
    first.description = "Sag \"Hallo\"";
    first.messageBasePath = "D:\\MSGS\\A";
    first.attributes.access = rule.access;
    first.attributes.originText = rule.originText;
    // Copied while first still has number 1; first becomes 2 afterwards and second 3. Thus three
    // tables with distinct names come from two areas, B once and A twice.
    AreaBlock plain = first;
    plain.tag = "B";
    plain.description = "Desc";
    plain.messageBasePath = "/m/b";
    first.number = 2;
    AreaBlock second = first;
    second.number = 3;
    std::vector<Warning> warnings;
    // The plain area goes first, so a "needs no escaping" remembered from it and wrongly kept
    // would show in the two tables of A.
    const std::string out = Written(configuration, {plain, first, second}, warnings);
    EXPECT_EQ(Occurrences(out, "description = \"Sag \\\"Hallo\\\"\"\n"), 2U) << out;
    EXPECT_EQ(Occurrences(out, "path = \"D:\\\\MSGS\\\\A\"\n"), 2U) << out;
    EXPECT_EQ(Occurrences(out, "description = \"Desc\"\n"), 1U) << out;
    EXPECT_EQ(Occurrences(out, "path = \"/m/b\"\n"), 1U) << out;
    // Three hits, one per table, since access and origin come from the shared rule. Description
    // and path differ by area and therefore split into two and one.
    EXPECT_EQ(Occurrences(out, "acs = \"Nor\\\\mal\"\n"), 3U) << out;
    EXPECT_EQ(Occurrences(out, "origin = \"Die \\\"Box\\\"\"\n"), 3U) << out;
    EXPECT_TRUE(warnings.empty());
}

TEST(NgAreaWriterTest, DotInNameBecomesUnderscoreSaidOncePerPrefix) {
    Configuration configuration = TwoDivisions();
    // The prefix is set in the rule and in the blocks alike, so that both sides agree. "F." with
    // number 1 gives F_1 in the file, and the second area with that prefix adds no further
    // warning.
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

// One group, in the echomail division.
Configuration EchoOnly() {
    return GroupRules({'F'});
}

// What the writer makes of an old file and its record: the file, the warnings, and per area
// whether it kept its tables.
struct Merge {
    std::string file;
    std::vector<Warning> warnings;
    std::vector<bool> kept;
};

// Runs the writer over an old file and the record that goes with it; an empty record stands for a
// run that has none. The old file is parsed on its own here, not along the record, so tables are
// recognised by tag and values.
Merge MergeInto(const std::string& oldText, const std::string& record,
                const std::vector<AreaBlock>& blocks) {
    const Configuration configuration = EchoOnly();
    const OldAreaFile old{oldText, ReadNgAreas(oldText), ReadNgRecord(record), {}};
    NgAreaWriter writer(configuration, &old);
    Merge merge;
    std::string out;
    writer.WriteHeader(out);
    for (const AreaBlock& block : blocks) {
        // The size before the block is written marks where this area's text begins in out;
        // AreaText gets that offset once KeepsArea has been asked.
        const std::size_t start = out.size();
        EXPECT_TRUE(writer.WriteBlock(out, block, merge.warnings));
        merge.kept.push_back(writer.KeepsArea(merge.warnings));
        writer.AreaText(out, start);
    }
    writer.WriteEnd(out, [&] {
        merge.file += out;
        out.clear();
    });
    merge.file += out;
    // Warnings that come from the merge itself are collected only after WriteEnd and go behind
    // those of the blocks. The expected lists rely on that order.
    for (Warning& warning : writer.TakeWarnings())
        merge.warnings.push_back(std::move(warning));
    return merge;
}

// The table the writer writes for `block` alone, with its blank line.
std::string TableOf(const AreaBlock& block) {
    std::vector<Warning> warnings;
    const std::string out = Written(EchoOnly(), {block}, warnings);
    // Cuts off the blank line and the division table in front, so the result can be pasted into an
    // expected file. The blank line behind the table stays with it.
    return out.substr(out.find("[[area]]"));
}

// Each own table where it stands, the sysop's lines around it kept; a table of the sysop's,
// or one the sysop changed, untouched and said.
TEST(NgAreaWriterTest, MergesEachOwnTableWhereItStands) {
    const std::string division =
        "[[division]]\nname = \"Echomail\"\nkey = \"echomail\"\ndescription = \"Echomail\"\n"
        "acs = \"\"\ndisplay_file = \"\"\nlevel = 0\n\n";
    AreaBlock blockA = Block("A", 'F', 1);
    AreaBlock blockN = Block("N", 'F', 2);
    const std::string a = TableOf(blockA);
    const std::string n = TableOf(blockN);
    // The table as an earlier run would have written it, with another path. Used in both the old
    // file and the record, it means that the rules changed and not the sysop.
    std::string moved = a;
    moved.replace(moved.find("/m/x"), 4, "/m/old");
    // The sysop's keys in an own table: kept where it is rewritten.
    std::string colored = moved;
    colored.replace(colored.find("color_support = \"\""), 18, "color_support = \"ja\"");
    // Inserted before the last newline, which is the blank line, so the extra key lands inside the
    // table and not behind it.
    colored.insert(colored.size() - 1, "farbe = \"rot\"\n");
    // Tonight's path together with the sysop's colour and extra key: a rewrite takes the rules'
    // values for the keys it owns and leaves the others.
    std::string expectedColored = a;
    expectedColored.replace(expectedColored.find("color_support = \"\""), 18,
                            "color_support = \"ja\"");
    expectedColored.insert(expectedColored.size() - 1, "farbe = \"rot\"\n");
    std::string handEdited = a;
    handEdited.replace(handEdited.find("\"Desc\""), 6, "\"von Hand\"");
    // Another key order and quoting: the same values.
    const std::string reordered =
        "[[area]]\ntag = \"A\"   # vom Editor\nname = \"F1\"\ndescription=\"Desc\"\n"
        "acs = \"Normal\"\ndivision = \"ECHOMAIL\"\npath = \"/m/x\"\n"
        "style = [\"pub\", \"Squish\", \"ECHO\"]\n\n";
    // In the echomail division but in no record, so it counts as the sysop's: it is never touched,
    // and each case that holds it expects one NgHandAreaInOwnDivision.
    const std::string sysop =
        "[[area]]\nname = \"S1\"\ndivision = \"echomail\"\ntag = \"S\"\npath = \"/s\"\n\n";
    // Old file and record are compared to find who changed a table. If both agree, the table is
    // the writer's and may be rewritten or removed; if they differ in a value, it stays and
    // NgOwnAreaChanged is given. With no record, a table equal to tonight's is still taken as the
    // writer's own, but an edited one can only be seen as a hand-made area, hence the other
    // warning in the last row.
    const struct {
        const char* what;
        std::string old;
        std::string record;
        std::vector<AreaBlock> blocks;
        std::string merged;
        std::vector<WarningKind> warnings;
    } cases[] = {
        {"unchanged, comments and the sysop's area around",
         "# Kopf\n\n" + division + "# ueber A\n" + a + "# danach\n\n" + sysop,
         division + a,
         {blockA},
         "# Kopf\n\n" + division + "# ueber A\n" + a + "# danach\n\n" + sysop,
         {WarningKind::NgHandAreaInOwnDivision}},
        {"another layout of the same values",
         division + reordered,
         division + a,
         {blockA},
         division + reordered,
         {}},
        {"no record: the values of tonight", division + a, "", {blockA}, division + a, {}},
        {"changed by the rules, in place",
         sysop + division + moved + "# Ende\n",
         division + moved,
         {blockA},
         sysop + division + a + "# Ende\n",
         {WarningKind::NgHandAreaInOwnDivision}},
        {"the sysop's keys kept",
         division + colored,
         division + colored,
         {blockA},
         division + expectedColored,
         {}},
        {"no longer written: gone with its blank line",
         division + "# weg\n" + a + sysop,
         division + a,
         {},
         division + "# weg\n" + sysop,
         {WarningKind::NgHandAreaInOwnDivision}},
        {"a new one behind the last own one",
         division + a + sysop,
         division + a,
         {blockA, blockN},
         division + a + n + sysop,
         {WarningKind::NgHandAreaInOwnDivision}},
        {"changed by the sysop: the sysop's",
         division + handEdited,
         division + a,
         {blockA},
         division + handEdited,
         {WarningKind::NgOwnAreaChanged}},
        {"without a record, changed: the sysop's",
         division + handEdited,
         "",
         {blockA},
         division + handEdited,
         {WarningKind::NgHandAreaInOwnDivision}},
    };
    for (const auto& c : cases) {
        const Merge merge = MergeInto(c.old, c.record, c.blocks);
        EXPECT_EQ(merge.file, c.merged) << c.what;
        std::vector<WarningKind> kinds;
        for (const Warning& warning : merge.warnings)
            kinds.push_back(warning.what);
        EXPECT_EQ(kinds, c.warnings) << c.what;
    }
}

// The sysop's division of a key the rules write is used as it stands: no second one.
TEST(NgAreaWriterTest, UsesTheSysopsDivisionOfItsKey) {
    // The key is in capitals while the area and the rules use small letters: divisions are matched
    // without regard to case, or a second echomail table would appear.
    const std::string old =
        "[[division]]\nname = \"Meins\"\nkey = \"ECHOMAIL\"\n\n"
        "[[area]]\nname = \"S1\"\ndivision = \"echomail\"\ntag = \"S\"\npath = \"/s\"\n\n";
    const AreaBlock block = Block("A", 'F', 1);
    const Merge merge = MergeInto(old, "", {block});
    // The old text comes back byte for byte, with only the new area behind it.
    EXPECT_EQ(merge.file, old + TableOf(block));
    EXPECT_EQ(merge.kept, std::vector<bool>{true});
}

// Another configuration's tables in the record stay in it, without their place; this one's
// are placed where it wrote them.
TEST(NgAreaWriterTest, KeepsAnotherConfigurationsTablesInTheRecord) {
    // The division "lokal" is unknown to EchoOnly, which is what makes this table another
    // configuration's.
    const std::string other =
        "[[area]]\nname = \"L1\"\ndescription = \"\"\nacs = \"\"\nmenu = \"\"\n"
        "division = \"lokal\"\ntag = \"LOKAL\"\npath = \"/l\"\n";
    const std::string oldText = other + "\n";
    std::string recordText;
    AppendNgRecordHead(recordText);
    NgRecordEntry entry;
    entry.body = other;
    // The table opens the old file, so there is no gap before it, and it has eight lines, from
    // [[area]] to path.
    entry.gap = 0;
    entry.lines = 8;
    AppendNgRecordEntries(recordText, {entry});
    OldAreaFile old{oldText, {}, ReadNgRecord(recordText), {}};
    // Reads the file with the help of the record and fills old.recorded along the way, so text and
    // record must already be in place.
    old.parts = ReadNgAreasAlong(old.text, old.record, old.recorded);
    NgAreaWriter writer(EchoOnly(), &old);
    std::string out;
    std::vector<Warning> warnings;
    writer.WriteHeader(out);
    // As the run does: where the record holds the file's bytes behind the header, they go into
    // it between the record's first part and its rest.
    const std::size_t header = out.size();
    std::string record;
    const auto put = [&](std::string_view piece) { record.append(piece); };
    ASSERT_TRUE(writer.RecordHoldsOutput());
    // The first of two calls: this one gives the part that stands before the file's bytes, the one
    // after WriteEnd gives the rest. With the calls or the bytes in another order the record could
    // not be read back as checked below.
    writer.PutRecord(put);
    const AreaBlock block = Block("A", 'F', 1);
    EXPECT_TRUE(writer.WriteBlock(out, block, warnings));
    writer.AreaText(out, 0);
    std::string file;
    writer.WriteEnd(out, [&] {
        file += out;
        out.clear();
    });
    file += out;
    EXPECT_EQ(file.substr(0, oldText.size()), oldText);
    record += file.substr(header);
    writer.PutRecord(put);
    NgRecord read = ReadNgRecord(record);
    std::vector<std::string> entries;
    for (const NgRecordEntry& e : read.entries)
        entries.push_back(std::string(e.tag) +
                          (e.gap == NgRecordEntry::kNoPlace ? " -" : " placed"));
    // The middle entry has an empty tag because it is the division table. LOKAL is kept although
    // its place is dropped, so its own configuration can still recognise it.
    EXPECT_EQ(entries, (std::vector<std::string>{"LOKAL -", " placed", "A placed"}));
    // Read along it, the file's own tables stand in their place.
    std::vector<std::size_t> recorded;
    // Gives one position per record entry, in the record's order. LOKAL has none even though its
    // table stands in the file, since the record no longer says where.
    const NgAreas parts = ReadNgAreasAlong(file, read, recorded);
    ASSERT_EQ(recorded.size(), 3U);
    EXPECT_EQ(recorded[0], NgRecordEntry::kNoPlace);
    EXPECT_NE(recorded[1], NgRecordEntry::kNoPlace);
    EXPECT_NE(recorded[2], NgRecordEntry::kNoPlace);
}

// A night as the run has it: the file and the record the writer makes of those of the night
// before, the warnings' kinds, and per area whether it kept its tables.
struct Night {
    std::string file;
    std::string record;
    std::vector<WarningKind> warnings;
    std::vector<bool> kept;
};

// Two empty strings make a first night: there is an old file, but with nothing in it. Its result
// can be passed straight back in as the next night's input.
Night NightAfter(const std::string& oldFile, const std::string& oldRecord,
                 const std::vector<AreaBlock>& blocks) {
    OldAreaFile old{oldFile, {}, ReadNgRecord(oldRecord), {}};
    old.parts = ReadNgAreasAlong(old.text, old.record, old.recorded);
    const Configuration configuration = TwoDivisions();
    NgAreaWriter writer(configuration, &old);
    Night night;
    std::vector<Warning> warnings;
    std::string out;
    writer.WriteHeader(out);
    const std::size_t header = out.size();
    const auto put = [&](std::string_view piece) { night.record.append(piece); };
    // Asked once, after the header and before any block, because the answer decides whether the
    // record's first part is due now. If it is false, the single PutRecord at the end gives the
    // whole record.
    const bool holdsOutput = writer.RecordHoldsOutput();
    if (holdsOutput) writer.PutRecord(put);
    for (const AreaBlock& block : blocks) {
        const std::size_t start = out.size();
        EXPECT_TRUE(writer.WriteBlock(out, block, warnings));
        night.kept.push_back(writer.KeepsArea(warnings));
        writer.AreaText(out, start);
    }
    writer.WriteEnd(out, [&] {
        night.file += out;
        out.clear();
    });
    night.file += out;
    if (holdsOutput) night.record += night.file.substr(header);
    writer.PutRecord(put);
    for (Warning& warning : writer.TakeWarnings())
        warnings.push_back(std::move(warning));
    for (const Warning& warning : warnings)
        night.warnings.push_back(warning.what);
    return night;
}

// A later night meets each table in its place with tonight's of its division in turn; where
// the order, the bytes or the record do not fit, the tag and the values decide as before.
TEST(NgAreaWriterTest, ALaterNightAlongTheRecordOfTheNightBefore) {
    // The list mixes the divisions, but the file groups them as A, B, C, then LA, LB. The expected
    // kept flags follow this list, not the file.
    const std::vector<AreaBlock> blocks = {Block("A", 'F', 1), Block("LA", 'L', 1),
                                           Block("B", 'F', 2), Block("LB", 'L', 2),
                                           Block("C", 'N', 1)};
    const Night first = NightAfter("", "", blocks);
    const std::size_t b = first.file.find("[[area]]\nname = \"F2\"");
    ASSERT_NE(b, std::string::npos);
    // Runs from the table's head through the blank line behind it; the 2 covers both newlines of
    // the match. Erasing this piece leaves the neighbouring tables as they were.
    const std::string tableB = first.file.substr(b, first.file.find("\n\n", b) + 2 - b);
    std::string withKey = first.file;
    withKey.insert(b + tableB.size() - 1, "farbe = \"rot\"\n");
    std::string edited = first.file;
    // The search starts at b, because the same path stands in A's table further up.
    edited.replace(edited.find("/m/x", b), 4, "/m/hand");
    std::string moved = first.file;
    moved.erase(b, tableB.size());
    // Put at the end behind an additional blank line and without the one that followed it, so
    // neither the place nor the spacing fits the record any more.
    moved += "\n" + tableB.substr(0, tableB.size() - 1);
    // A record that is valid in itself but belongs to a file without C, so its places do not fit
    // the file it is paired with.
    const Night withoutC = NightAfter("", "", {blocks[0], blocks[1], blocks[2], blocks[3]});

    // Only two rows expect something other than the old file with no warnings: the hand-changed
    // value keeps the sysop's table and reports false for B, the third area, and the dropped area
    // takes its table and blank line with it.
    const struct {
        const char* what;
        std::string file;
        std::string record;
        std::vector<AreaBlock> blocks;
        std::string merged;  // empty: the file as it was
        std::vector<WarningKind> warnings;
        std::vector<bool> kept;
    } cases[] = {
        {"unchanged", first.file, first.record, blocks, {}, {}, {}},
        {"the list in another order, the same values",
         first.file,
         first.record,
         {blocks[4], blocks[3], blocks[2], blocks[1], blocks[0]},
         {},
         {},
         {}},
        {"a key of the sysop's in a placed table", withKey, first.record, blocks, {}, {}, {}},
        {"a value changed by hand in a placed table",
         edited,
         first.record,
         blocks,
         {},
         {WarningKind::NgOwnAreaChanged},
         {true, true, false, true, true}},
        {"a placed table moved by the sysop", moved, first.record, blocks, {}, {}, {}},
        {"the record lost", first.file, "", blocks, {}, {}, {}},
        {"the record of another night", first.file, withoutC.record, blocks, {}, {}, {}},
        {"an area no longer written",
         first.file,
         first.record,
         {blocks[0], blocks[1], blocks[3], blocks[4]},
         first.file.substr(0, b) + first.file.substr(b + tableB.size()),
         {},
         {}},
    };
    for (const auto& c : cases) {
        const Night night = NightAfter(c.file, c.record, c.blocks);
        EXPECT_EQ(night.file, c.merged.empty() ? c.file : c.merged) << c.what;
        EXPECT_EQ(night.warnings, c.warnings) << c.what;
        // An empty list means the row makes no claim about the flags, not that no area was kept.
        if (!c.kept.empty()) {
            EXPECT_EQ(night.kept, c.kept) << c.what;
        }
        // What it wrote is what it reads along its record the next night, unchanged.
        const Night next = NightAfter(night.file, night.record, c.blocks);
        // A run over its own output must be a fixed point: the same file and the same record. This
        // also covers the rows that began with a lost or foreign record, which must have been made
        // good by the first run.
        EXPECT_EQ(next.file, night.file) << c.what;
        EXPECT_EQ(next.record, night.record) << c.what;
    }
}

// The two tables differ in their division: "LOKAL" matches the rules' "lokal" whatever the case,
// while an empty one belongs to no division the rules write. So the first counts as kept by hand
// and the second as the writer's own.
TEST(NgAreaWriterTest, KnowsHandKeptTagsAndCountsItsOwnAreas) {
    const std::string text =
        "[[area]]\ntag = \"hand\"\ndivision = \"\"\n\n"
        "[[area]]\ntag = \"MINE\"\ndivision = \"LOKAL\"\n";
    const std::string record = RecordOf(text);
    OldAreaFile old{text, ReadNgAreas(text), ReadNgRecord(record), {}};
    const NgAreaWriter writer(TwoDivisions(), &old);
    std::vector<Warning> warnings;
    // The tag is found although the file has it in small letters. This call adds the one warning
    // counted below; the one for MINE adds none.
    EXPECT_TRUE(writer.KeptByHand("HAND", warnings));
    EXPECT_FALSE(writer.KeptByHand("MINE", warnings));
    EXPECT_EQ(warnings.size(), 1U);
    // Two areas stand in the old file, but only MINE counts.
    EXPECT_EQ(writer.OwnAreasBefore(), 1);
}

}  // namespace
}  // namespace tarnvex
