/*
 * Holds each shorter way of hashing, splitting or reading a record against the plain one: the
 * quick readings must give the parts that ReadNgAreas or ReadNgRecord gives for the same text.
 * Records are built head first with AppendNgRecordHead, then AppendNgRecordEntries, and read back
 * as one string, along an area file or from a stream. The tests share kTable and vary it by
 * replacing text, so their offsets and line counts depend on its exact bytes. Entry bodies are
 * views, so the strings behind them have to outlive their use.
 */
#include "formats/ng_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace tarnvex {
namespace {

// Sixteen lines with the header, the count that entries below give as `lines`; a line added here
// changes it. The replacements below rely on "F1", "Technik" and "200" standing first in the name,
// the description and renum_max.
constexpr const char* kTable =
    "[[area]]\nname = \"F1\"\ndescription = \"Technik \\\\ und \\\"Basteln\\\"\"\nacs = "
    "\"Normal\"\n"
    "menu = \"\"\ndivision = \"fido\"\ntag = \"TECHNIK.GER\"\npath = \"/m/t\"\nowner = \"\"\n"
    "origin = \"Die Box\"\nattach_path = \"\"\nbarricade = \"\"\ncolor_support = \"\"\n"
    "style = [\"Squish\", \"Echo\", \"Pub\"]\nrenum_max = 200\nrenum_days = 0\n";

// Values as NG reads them: where a table stands and how its lines are written is no change.
TEST(NgTableHashTest, SameValuesHashAlikeOtherValuesNot) {
    // The second case also leaves out the keys that kTable holds as "" and renum_days = 0, so an
    // absent key has to hash like an empty or zero one. Division and style words may change case,
    // and farbe must not count. The tag is stricter: technik.ger for TECHNIK.GER is a change.
    const struct {
        const char* what;
        std::string table;
        bool same;
    } cases[] = {
        {"as written", kTable, true},
        {"other key order, blanks and a comment",
         "[[area]]\ntag=\"TECHNIK.GER\"  # Technik\nname = \"F1\"\n"
         "description = \"Technik \\\\ und \\\"Basteln\\\"\"\nacs = \"Normal\"\n"
         "division = \"FIDO\"\npath = \"/m/t\"\norigin = \"Die Box\"\n"
         "style = [ \"pub\", \"SQUISH\", \"echo\" ]\nrenum_max = 200\nfarbe = \"rot\"\n",
         true},
        {"another description",
         std::string(kTable).replace(std::string(kTable).find("Technik"), 7, "Technix"), false},
        {"another purge limit",
         std::string(kTable).replace(std::string(kTable).find("200"), 3, "20"), false},
        {"a style word more",
         std::string(kTable).replace(std::string(kTable).find("\"Pub\""), 5,
                                     "\"Pub\", \"ReadOnly\""),
         false},
        {"an owner",
         std::string(kTable).replace(std::string(kTable).find("owner = \"\""), 10,
                                     "owner = \"Sysop\""),
         false},
        {"the tag in another case",
         std::string(kTable).replace(std::string(kTable).find("TECHNIK.GER"), 11, "technik.ger"),
         false},
    };
    const NgHash written = NgTableHash(kTable, NgTableKind::Area);
    for (const auto& c : cases) {
        EXPECT_EQ(NgTableHash(c.table, NgTableKind::Area) == written, c.same) << c.what;
    }
}

// The record is split at its headers alone, as the TOML reader would split it.
TEST(NgRecordTest, SplitsAsTheAreaFileReaderDoes) {
    std::string record;
    AppendNgRecordHead(record);
    record +=
        "[[division]]\nname = \"FidoNet\"\nkey = \"fido\"\ndescription = \"FidoNet\"\n"
        "acs = \"\"\ndisplay_file = \"\"\nlevel = 0\n\n";
    // farbe follows the last table's renum_days with no header between, so it belongs to that
    // table and the record holds three tables.
    record += std::string(kTable) + "\n" + kTable + "farbe = \"rot\"\n\n";
    const NgAreas split = SplitOldNgRecord(record);
    const NgAreas read = ReadNgAreas(record);
    ASSERT_FALSE(read.failure);
    EXPECT_EQ(split.headEnd, read.headEnd);
    ASSERT_EQ(split.tables.size(), 3U);
    // The loop indexes both lists by the size of one, so unequal sizes have to stop the test here.
    ASSERT_EQ(split.tables.size(), read.tables.size());
    for (std::size_t i = 0; i < split.tables.size(); ++i) {
        const NgTable& a = split.tables[i];
        const NgTable& b = read.tables[i];
        EXPECT_EQ(a.kind, b.kind) << i;
        EXPECT_EQ(a.begin, b.begin) << i;
        EXPECT_EQ(a.header, b.header) << i;
        EXPECT_EQ(a.bodyEnd, b.bodyEnd) << i;
        EXPECT_EQ(a.end, b.end) << i;
        EXPECT_EQ(std::string(a.key) + "|" + std::string(a.name) + "|" + std::string(a.tag) + "|" +
                      std::string(a.division),
                  std::string(b.key) + "|" + std::string(b.name) + "|" + std::string(b.tag) + "|" +
                      std::string(b.division))
            << i;
    }
}

// A record that places every table of `text` as this program's.
std::string PlacingRecord(const std::string& text) {
    std::string record;
    AppendNgRecordHead(record);
    // The bodies view `text`; AppendNgRecordEntries writes them into the record before the
    // function returns.
    std::vector<NgRecordEntry> entries;
    std::size_t end = 0;
    for (const NgTable& table : ReadNgAreas(text).tables) {
        NgRecordEntry& entry = entries.emplace_back();
        entry.kind = table.kind;
        entry.body = std::string_view(text).substr(table.header, table.bodyEnd - table.header);
        // Bytes from the end of the table before, or from the start of the text, to this header: 8
        // for "# Kopf\n\n" on top, 1 for a blank line between tables. `end` may move on only after
        // this, else the unsigned difference would wrap.
        entry.gap = table.header - end;
        entry.lines = std::count(entry.body.begin(), entry.body.end(), '\n');
        end = table.bodyEnd;
    }
    AppendNgRecordEntries(record, entries);
    return record;
}

// Found in their place or not, the parts are those of the whole file's reading.
TEST(NgRecordTest, TablesInTheirPlaceSplitAsTheWholeFile) {
    const std::string division =
        "[[division]]\nname = \"FidoNet\"\nkey = \"fido\"\ndescription = \"FidoNet\"\n"
        "acs = \"\"\ndisplay_file = \"\"\nlevel = 0\n\n";
    const std::string second = std::string(kTable).replace(std::string(kTable).find("F1"), 2, "F2");
    // The name is a number, yet the case using this table expects four entries in `placed`, so its
    // kind is not Other; it just has no place.
    const std::string sysop = "# meins\n[[area]]\nname = 5\ntag = \"S\"\n\n";
    const std::string written = "# Kopf\n\n" + division + kTable + "\n" + second + "\n";
    const std::string record = PlacingRecord(written);
    std::string edited = written;
    // One byte longer: the first area no longer matches, and the second, itself unchanged, starts
    // one byte later than the recorded gaps and bodies add up to, so both lose their place. In
    // "moved" the division and the first area swap, the sum stays the same, and the second area
    // keeps its place.
    edited.replace(edited.find("/m/t"), 4, "/m/tt");
    // A key line outside the recorded bodies, such as farbe behind the last table or x = 'y'
    // behind the division, belongs to the table above it. In those cases no table is expected in
    // its place, not even one whose bytes have not moved.
    const struct {
        const char* what;
        std::string text;
        std::vector<bool> placed;
    } cases[] = {
        {"as written", written, {true, true, true}},
        {"a comment above a table, one behind it",
         "# Kopf\n\n" + division + "# ueber F1\n" + kTable + "# danach\n\n" + second + "\n",
         {true, false, false}},
        {"a table of the sysop's between",
         "# Kopf\n\n" + division + kTable + "\n" + sysop + second,
         {true, true, false, false}},
        {"a value changed", edited, {true, false, false}},
        {"a key of the sysop's behind the last",
         written + "farbe = \"rot\"\n",
         {false, false, false}},
        {"moved",
         "# Kopf\n\n" + std::string(kTable) + "\n" + division + second + "\n",
         {false, false, true}},
        {"not plain between",
         "# Kopf\n\n" + division + "x = 'y'\n" + kTable + "\n",
         {false, false}},
    };
    for (const auto& c : cases) {
        std::vector<std::size_t> recorded;
        // Read afresh for each case, so nothing done to the record while reading along reaches the
        // next one.
        NgRecord read = ReadNgRecord(record);
        const NgAreas along = ReadNgAreasAlong(c.text, read, recorded);
        const NgAreas whole = ReadNgAreas(c.text);
        EXPECT_EQ(along.headEnd, whole.headEnd) << c.what;
        EXPECT_EQ(along.failure.has_value(), whole.failure.has_value()) << c.what;
        ASSERT_EQ(along.warnings.size(), whole.warnings.size()) << c.what;
        for (std::size_t w = 0; w < along.warnings.size(); ++w)
            EXPECT_EQ(along.warnings[w].line, whole.warnings[w].line) << c.what;
        ASSERT_EQ(along.tables.size(), whole.tables.size()) << c.what;
        std::vector<bool> placed;
        for (std::size_t i = 0; i < along.tables.size(); ++i) {
            const NgTable& a = along.tables[i];
            const NgTable& b = whole.tables[i];
            EXPECT_EQ(a.kind, b.kind) << c.what << i;
            EXPECT_EQ(std::vector<std::size_t>({a.begin, a.header, a.bodyEnd, a.end}),
                      std::vector<std::size_t>({b.begin, b.header, b.bodyEnd, b.end}))
                << c.what << i;
            EXPECT_EQ(a.line, b.line) << c.what << i;
            EXPECT_EQ(std::string(a.key) + "|" + std::string(a.name) + "|" + std::string(a.tag) +
                          "|" + std::string(a.division),
                      std::string(b.key) + "|" + std::string(b.name) + "|" + std::string(b.tag) +
                          "|" + std::string(b.division))
                << c.what << i;
            if (a.kind != NgTableKind::Other) {
                // `recorded` runs parallel to along.tables. How a table was found may show here
                // alone, since the parts compared above have to be equal either way.
                placed.push_back(recorded[i] != NgRecordEntry::kNoPlace);
            }
        }
        EXPECT_EQ(placed, c.placed) << c.what;
    }
}

// The form before, the tables as written: read as tables without a place. A record written is
// read back as it was.
TEST(NgRecordTest, ReadsTheFormBeforeAndItsOwn) {
    std::string old;
    old += "# TARNVEX: the tables it wrote into the area file beside, as it wrote them.\n\n";
    old += std::string(kTable) + "\n";
    const NgRecord record = ReadNgRecord(old);
    ASSERT_EQ(record.entries.size(), 1U);
    const NgRecordEntry& entry = record.entries.front();
    EXPECT_EQ(entry.gap, NgRecordEntry::kNoPlace);
    EXPECT_EQ(
        std::string(entry.name) + "|" + std::string(entry.tag) + "|" + std::string(entry.division),
        "F1|TECHNIK.GER|fido");
    EXPECT_EQ(entry.body, kTable);
    // Its names from the lines of this program's layout, else as the reader reads them.
    const std::string reordered =
        "[[area]]\ntag = \"X\"\nname = \"F \\\"2\\\"\"\ndivision = \"fido\"\n";
    std::string text;
    AppendNgRecordHead(text);
    // The copy keeps the views of `entry`, so what they point into has to live until the entries
    // are appended.
    NgRecordEntry placed = entry;
    placed.gap = 12;
    placed.lines = 16;
    // Gets neither names nor a gap: read back, the names have to come from the body, with the
    // escapes resolved to F "2", and the gap is kNoPlace.
    NgRecordEntry other;
    other.body = reordered;
    other.lines = 4;
    AppendNgRecordEntries(text, {placed, other});
    const NgRecord again = ReadNgRecord(text);
    ASSERT_EQ(again.entries.size(), 2U);
    EXPECT_EQ(again.entries[0].gap, 12U);
    EXPECT_EQ(again.entries[0].lines, 16);
    EXPECT_EQ(again.entries[0].body, kTable);
    EXPECT_EQ(std::string(again.entries[0].name) + "|" + std::string(again.entries[0].tag) + "|" +
                  std::string(again.entries[0].division),
              "F1|TECHNIK.GER|fido");
    EXPECT_EQ(std::string(again.entries[1].name) + "|" + std::string(again.entries[1].tag),
              "F \"2\"|X");
    EXPECT_EQ(again.entries[1].gap, NgRecordEntry::kNoPlace);
    // Without its last line: nothing.
    EXPECT_TRUE(ReadNgRecord(text.substr(0, text.size() - 3)).entries.empty());
}

// Read from a stream along the area file, the record gives what its whole text gives; a table
// the file holds where it is placed views the file, the others are kept, also one larger than
// a piece of the stream.
TEST(NgRecordTest, ReadAlongTheFileAsWhole) {
    // 3 << 19 is 1572864, so the description alone takes 1.5 MiB. The filler has no line end, so
    // the table still has 16 lines.
    const std::string large = std::string(kTable).replace(std::string(kTable).find("Technik"), 7,
                                                          std::string(std::size_t{3} << 19, 'x'));
    const std::string second = std::string(kTable).replace(std::string(kTable).find("F1"), 2, "F2");
    NgRecordEntry first;
    first.body = kTable;
    first.gap = 8;
    first.lines = 16;
    NgRecordEntry big = first;
    big.body = large;
    big.gap = 1;
    NgRecordEntry moved = first;
    moved.body = second;
    // `file` has two line ends behind the large table, not one, so the bytes at the recorded place
    // differ and the body cannot be a view of the file.
    moved.gap = 1;
    NgRecordEntry unplaced = first;
    // Its text equals the file's first table, but without a place it is not matched there.
    unplaced.gap = NgRecordEntry::kNoPlace;
    // The second table stands elsewhere than placed.
    const std::string file = "# Kopf\n\n" + std::string(kTable) + "\n" + large + "\n\n" + second;
    const struct {
        const char* what;
        std::vector<NgRecordEntry> entries;
        std::vector<bool> inFile;
    } cases[] = {
        {"placed, large, moved, without a place",
         {first, big, moved, unplaced},
         {true, true, false, false}},
        {"nothing", {}, {}},
    };
    for (const auto& c : cases) {
        std::string text;
        AppendNgRecordHead(text);
        AppendNgRecordEntries(text, c.entries);
        // The full text, the same cut short in its last line, and the form with bare tables; for
        // the last two, agreement with ReadNgRecord is what counts.
        for (const std::string& record : {text, text.substr(0, text.size() - 3),
                                          "# TARNVEX: as written.\n\n" + std::string(kTable)}) {
            const NgRecord whole = ReadNgRecord(record);
            std::istringstream stream(record);
            const NgRecord along = ReadNgRecordAlong(stream, file);
            ASSERT_EQ(along.entries.size(), whole.entries.size()) << c.what;
            if (record == text) {
                EXPECT_EQ(along.entries.size(), c.inFile.size()) << c.what;
            }
            for (std::size_t k = 0; k < along.entries.size(); ++k) {
                const NgRecordEntry& a = along.entries[k];
                const NgRecordEntry& b = whole.entries[k];
                EXPECT_EQ(a.kind, b.kind) << c.what << k;
                EXPECT_EQ(a.gap, b.gap) << c.what << k;
                EXPECT_EQ(a.lines, b.lines) << c.what << k;
                EXPECT_EQ(a.body, b.body) << c.what << k;
                EXPECT_EQ(
                    std::string(a.name) + "|" + std::string(a.tag) + "|" + std::string(a.division),
                    std::string(b.name) + "|" + std::string(b.tag) + "|" + std::string(b.division))
                    << c.what << k;
                // `inFile` fits the full text alone. The bare form holds a table even in the case
                // "nothing", where indexing the empty `inFile` would run past its end.
                if (record != text) continue;
                // Equal text cannot tell a view from a copy, so the address decides.
                const bool inFile =
                    a.body.data() >= file.data() && a.body.data() < file.data() + file.size();
                EXPECT_EQ(inFile, c.inFile[k]) << c.what << k;
            }
        }
    }
}

}  // namespace
}  // namespace tarnvex
