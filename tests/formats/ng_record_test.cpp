#include "formats/ng_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnvex {
namespace {

constexpr const char* kTable =
    "[[area]]\nname = \"F1\"\ndescription = \"Technik \\\\ und \\\"Basteln\\\"\"\nacs = "
    "\"Normal\"\n"
    "menu = \"\"\ndivision = \"fido\"\ntag = \"TECHNIK.GER\"\npath = \"/m/t\"\nowner = \"\"\n"
    "origin = \"Die Box\"\nattach_path = \"\"\nbarricade = \"\"\ncolor_support = \"\"\n"
    "style = [\"Squish\", \"Echo\", \"Pub\"]\nrenum_max = 200\nrenum_days = 0\n";

// Values as NG reads them: where a table stands and how its lines are written is no change.
TEST(NgTableHashTest, SameValuesHashAlikeOtherValuesNot) {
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
    record += std::string(kTable) + "\n" + kTable + "farbe = \"rot\"\n\n";
    const NgAreas split = ReadNgRecord(record);
    const NgAreas read = ReadNgAreas(record);
    ASSERT_FALSE(read.failure);
    EXPECT_EQ(split.headEnd, read.headEnd);
    ASSERT_EQ(split.tables.size(), 3U);
    ASSERT_EQ(split.tables.size(), read.tables.size());
    for (std::size_t i = 0; i < split.tables.size(); ++i) {
        const NgTable& a = split.tables[i];
        const NgTable& b = read.tables[i];
        EXPECT_EQ(a.kind, b.kind) << i;
        EXPECT_EQ(a.begin, b.begin) << i;
        EXPECT_EQ(a.header, b.header) << i;
        EXPECT_EQ(a.bodyEnd, b.bodyEnd) << i;
        EXPECT_EQ(a.end, b.end) << i;
        EXPECT_EQ(a.key + "|" + a.name + "|" + a.tag + "|" + a.division,
                  b.key + "|" + b.name + "|" + b.tag + "|" + b.division)
            << i;
    }
}

}  // namespace
}  // namespace tarnvex
