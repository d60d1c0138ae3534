#include "formats/ng_areas.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ng_samples.h"

namespace tarnvex {
namespace {

// Each part as "<kind> <line> <key fields>|<its text>", after checking that the head and the
// parts put together are the file.
std::vector<std::string> Parts(std::string_view file, const NgAreas& areas) {
    std::string whole(file.substr(0, areas.headEnd));
    std::vector<std::string> parts{"head|" + whole};
    std::size_t at = areas.headEnd;
    for (const NgTable& table : areas.tables) {
        EXPECT_EQ(table.begin, at) << file;
        EXPECT_LT(table.begin, table.end) << file;
        at = table.end;
        const std::string_view text = file.substr(table.begin, table.end - table.begin);
        whole += text;
        std::string part = table.kind == NgTableKind::Area       ? "area "
                           : table.kind == NgTableKind::Division ? "division "
                                                                 : "other ";
        part += std::to_string(table.line);
        for (const std::string_view value : {table.key, table.name, table.tag, table.division}) {
            if (!value.empty()) part += " " + std::string(value);
        }
        parts.push_back(part + "|" + std::string(text));
    }
    EXPECT_EQ(whole, file);
    return parts;
}

std::vector<std::string> Parts(std::string_view file) {
    return Parts(file, ReadNgAreas(file));
}

TEST(NgAreasTest, SampleFileOfANewInstallation) {
    const NgAreas areas = ReadNgAreas(kSample_ng_areas_toml);
    EXPECT_FALSE(areas.failure);
    EXPECT_TRUE(areas.warnings.empty());
    EXPECT_EQ(areas.headEnd, 0U);
    std::vector<std::string> heads;
    for (const std::string& part : Parts(kSample_ng_areas_toml, areas)) {
        heads.push_back(part.substr(0, part.find('|')));
    }
    EXPECT_EQ(heads, (std::vector<std::string>{"head", "area 1 EMAIL", "area 17 1 Local Areas",
                                               "area 33 2 Local Areas", "area 49 MUF MUFFIN",
                                               "area 65 NET", "area 81 USERS249 USERS249",
                                               "division 97 Local Areas Local Areas"}));
}

TEST(NgAreasTest, WhereCommentsAndBlankLinesBelong) {
    const struct {
        std::string_view file;
        std::vector<std::string> parts;
    } cases[] = {
        {"", {"head|"}},
        {"# only a comment\n", {"head|# only a comment\n"}},
        {"# head\n\n# about D\n[[division]]\nkey = \"d\"\n# after d\n\n  # about A\n"
         "[[area]]\ntag = \"A\"\ndivision = \"D\"",
         {"head|# head\n\n", "division 4 d|# about D\n[[division]]\nkey = \"d\"\n# after d\n\n",
          "area 9 A D|  # about A\n[[area]]\ntag = \"A\"\ndivision = \"D\""}},
        {"[[area]]\r\nname = \"A\"\r\n\r\n# x\r\n[[area]]\r\nname = \"B\"\r\n",
         {"head|", "area 1 A|[[area]]\r\nname = \"A\"\r\n\r\n",
          "area 5 B|# x\r\n[[area]]\r\nname = \"B\"\r\n"}},
        // Lines inside a value that spans lines are neither comments nor headers.
        {"[[area]]\ndescription = \"\"\"\n# not a comment\n[not a header]\n\"\"\"\n"
         "style = [\n  # in the array\n]\n[[area]]\nname = \"B\"\n",
         {"head|",
          "area 1|[[area]]\ndescription = \"\"\"\n# not a comment\n[not a header]\n\"\"\"\n"
          "style = [\n  # in the array\n]\n",
          "area 9 B|[[area]]\nname = \"B\"\n"}},
        // Tables below an area are its part; a table NG does not know is one of its own.
        {"top = 1\n[[area]]\nname = \"A\"\n[area.extra]\nx = 1\n[[area.more]]\n[tool.x]\n"
         "y = 2\n[[area]]\nname = \"B\"\n",
         {"head|top = 1\n", "area 2 A|[[area]]\nname = \"A\"\n[area.extra]\nx = 1\n[[area.more]]\n",
          "other 7|[tool.x]\ny = 2\n", "area 9 B|[[area]]\nname = \"B\"\n"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Parts(c.file), c.parts) << c.file;
}

TEST(NgAreasTest, CodePageBytesKeepTheirPlaces) {
    const std::string_view file =
        "# \x8E\x99 head\n[[area]]\nname = \"\x84\x94\"\ntag = \"T\xE1\"\ndivision = \"\x8E\"\n"
        "# \xFF\n[[division]]\nkey = \"\x8E\"\nname = \"\x81\"\n";
    EXPECT_EQ(Parts(file),
              (std::vector<std::string>{
                  "head|",
                  "area 2 \x84\x94 T\xE1 \x8E|# \x8E\x99 head\n[[area]]\nname = \"\x84\x94\"\ntag "
                  "= \"T\xE1\"\n"
                  "division = \"\x8E\"\n",
                  "division 7 \x8E \x81|# \xFF\n[[division]]\nkey = \"\x8E\"\nname = \"\x81\"\n"}));
}

TEST(NgAreasTest, FilesNgWouldNotLoadOrAMergeCouldNotSplit) {
    const std::string_view literal =
        "[[area]]\nname = \"A\"\ntag = 'LIT'\n[[area]]\nname = \"B\"\n";
    const NgAreas literalAreas = ReadNgAreas(literal);
    ASSERT_TRUE(literalAreas.failure);
    EXPECT_EQ(literalAreas.failure->problem, TomlProblem::LiteralString);
    EXPECT_EQ(literalAreas.failure->line, 3);
    EXPECT_EQ(Parts(literal, literalAreas).size(), 3U);
    EXPECT_EQ(literalAreas.tables[0].tag, "LIT");

    const std::string_view inlineArea = "area = [{name = \"A\"}]\n[[division]]\nkey = \"d\"\n";
    const NgAreas inlineAreas = ReadNgAreas(inlineArea);
    ASSERT_TRUE(inlineAreas.failure);
    EXPECT_EQ(inlineAreas.failure->problem, TomlProblem::InlineTable);
    EXPECT_EQ(inlineAreas.failure->line, 1);
    EXPECT_EQ(Parts(inlineArea, inlineAreas).size(), 2U);

    const std::string_view inlineOnly = "area = [{name = \"A\"}]\n";
    const NgAreas inlineOnlyAreas = ReadNgAreas(inlineOnly);
    ASSERT_TRUE(inlineOnlyAreas.failure);
    EXPECT_EQ(inlineOnlyAreas.failure->problem, TomlProblem::InlineTable);
    EXPECT_EQ(Parts(inlineOnly, inlineOnlyAreas),
              (std::vector<std::string>{"head|area = [{name = \"A\"}]\n"}));

    const struct {
        std::string_view file;
        std::int64_t line;
    } brokenCases[] = {
        {"[[area]]\nname = \"A\n", 2},
        {"[[area]]\nname = \"A\"\nname = \"B\"\n", 3},
        {std::string_view("[[area]]\nname = \"\0\"\n", 18), 2},
    };
    for (const auto& [broken, line] : brokenCases) {
        const NgAreas areas = ReadNgAreas(broken);
        ASSERT_TRUE(areas.failure) << broken;
        EXPECT_EQ(areas.failure->problem, TomlProblem::Syntax) << broken;
        EXPECT_EQ(areas.failure->line, line) << broken;
        EXPECT_EQ(Parts(broken, areas), (std::vector<std::string>{"head|" + std::string(broken)}));
    }
}

// NG's reader takes each value from its key's line: what it refuses or misreads is said at its
// line, in any table, and the file is read on.
TEST(NgAreasTest, ValuesNgReadsOffTheirLineAreSaid) {
    const std::string_view file =
        "[[area]]\nname = \"A\"\nstyle = [\n  \"Squish\",\n  \"Echo\"\n]\n"
        "description = \"\"\"Mehr\"\"\"\norigin = \"\"\"\nzwei\nZeilen\"\"\"\n"
        "[[division]]\nkey = \"d\"\nextra = { a = 1, b = { c = 2 } }\nlist = [{ x = 1 }]\n";
    const NgAreas areas = ReadNgAreas(file);
    EXPECT_FALSE(areas.failure);
    EXPECT_EQ(Parts(file, areas).size(), 3U);
    std::vector<std::string> said;
    for (const Warning& warning : areas.warnings) {
        EXPECT_EQ(warning.what, WarningKind::NgLineUnread);
        EXPECT_TRUE(warning.showPlace);
        said.push_back(std::to_string(warning.line) + ": " + warning.text);
    }
    EXPECT_EQ(said, (std::vector<std::string>{
                        "3: Wert ueber mehrere Zeilen - NG laedt diese Datei nicht !",
                        "7: Text in \"\"\" - NG liest ihn als leeren Text !",
                        "8: Text in \"\"\" - NG liest ihn als leeren Text !",
                        "13: Inline-Tabelle { } - NG laedt diese Datei nicht !",
                        "14: Inline-Tabelle { } - NG laedt diese Datei nicht !",
                    }));
    // A division or area as an inline table is the failure alone.
    EXPECT_TRUE(ReadNgAreas("area = [{name = \"A\"}]\n").warnings.empty());
    EXPECT_TRUE(ReadNgAreas("[[area]]\nstyle = [\"Squish\", \"Echo\"]\n").warnings.empty());
}

TEST(NgAreasTest, KeysOfTheWrongTypeAreEmpty) {
    const NgAreas areas = ReadNgAreas("[[area]]\nname = \"A\"\ntag = 5\ndivision = [\"d\"]\n");
    ASSERT_EQ(areas.tables.size(), 1U);
    EXPECT_EQ(areas.tables[0].name, "A");
    EXPECT_EQ(areas.tables[0].tag, "");
    EXPECT_EQ(areas.tables[0].division, "");
    ASSERT_EQ(areas.warnings.size(), 2U);
    EXPECT_EQ(areas.warnings[0].text, "tag ist kein Text - uebergangen !");
    EXPECT_EQ(areas.warnings[0].line, 3);
    EXPECT_EQ(areas.warnings[1].text, "division ist kein Text - uebergangen !");
}

// What the plain reader and the library make of a file, side by side.
std::string Described(std::string_view file, const NgAreas& areas) {
    std::string text;
    for (const std::string& part : Parts(file, areas))
        text += part + "\n--\n";
    for (const Warning& warning : areas.warnings)
        text += warning.text + " @" + std::to_string(warning.line) + "\n";
    return text;
}

TEST(NgAreasTest, PlainLinesReadAsTheLibraryReadsThem) {
    const std::string_view files[] = {
        kSample_ng_areas_toml,
        "",
        "\n# head\r\n\n",
        // Keys, values and blanks in every form the plain lines allow.
        std::string_view(
            "# about\n[[division]]\nkey = \"echo\\u006Dail\"\nname = \"E \\\"1\\\" \\\\ \\t\"\n"
            "level = 0 # fine\n\n[[area]]\t# tab\n  name=\"A\"\ntag   =   \"T\\r\\n\"\n"
            "style = [ \"Squish\" ,\"Echo\", \"Pub\"]\nempty = []\nflag = true\nother = false\n"
            "renum_max = -12\nzero = 0\ndivision = \"echomail\""),
        std::string_view("[[area]]\r\nname = \"\x84\x94\"\r\ntag = 5\r\ndivision = [\"d\"]\r\n"
                         "# \xE1\r\n[[area]]\r\ntag = true\r\n"),
        "[[area]]\nname = \"N\\u0000UL\"\ncolor_support = true\nunknown-key_2 = \"x\"\n",
    };
    for (const std::string_view file : files) {
        const std::optional<NgAreas> plain = ReadPlainNgAreas(file);
        ASSERT_TRUE(plain) << file;
        const NgAreas byToml = ReadNgAreasByToml(file);
        EXPECT_FALSE(byToml.failure) << file;
        EXPECT_EQ(Described(file, *plain), Described(file, byToml)) << file;
    }
}

TEST(NgAreasTest, OtherLinesAreLeftToTheLibrary) {
    const std::string_view files[] = {
        "[[area]]\ntag = 'LIT'\n",                          // a literal string
        "[[area]]\ndescription = \"\"\"\nx\n\"\"\"\n",      // a string over lines
        "[[area]]\nstyle = [\n\"Squish\"]\n",               // an array over lines
        "[[area]]\nstyle = [\"a\",]\n",                     // a trailing comma
        "[[area]]\nx = {a = 1}\n",                          // an inline table
        "[[area]]\na.b = 1\n",                              // a dotted key
        "[[area]]\n\"q\" = 1\n",                            // a quoted key
        "[[area]]\nname = \"A\"\nname = \"B\"\n",           // a key twice
        "[[area]]\nx = 1\nx = 2\n",                         // another key twice
        "[[ area ]]\nname = \"A\"\n",                       // blanks inside the header
        "[area]\nname = \"A\"\n",                           // a table
        "[[area.x]]\n",                                     // below an area
        "[tool]\n",                                         // a table NG does not know
        "top = 1\n[[area]]\n",                              // a key of the file's own
        "[[area]]\nname = \"\\u00E9\"\n",                   // \u beyond ASCII
        "[[area]]\nname = \"\\b\"\n",                       // an escape NG does not know
        "[[area]]\nname = \"a\\\"\n",                       // not closed
        "[[area]]\nname = \"A\" x\n",                       // words behind the value
        "[[area]]\nx = 1.5\n",                              // a float
        "[[area]]\nx = 01\n",                               // a leading zero
        "[[area]]\nx = +1\n",                               // a sign TOML allows, rare
        "[[area]]\nx = 1979-05-27\n",                       // a date
        "[[area]]\nx = 1234567890123456789\n",              // more digits than taken
        "[[area]]\nx =\n",                                  // no value
        "[[area]]\nname = \"a\rb\"\n",                      // a CR inside a line
        "# a\rb\n",                                         // in a comment too
        "[[area]]\r",                                       // a CR without its LF
        std::string_view("[[area]]\nname = \"\0\"\n", 18),  // a control character
        "\xEF\xBB\xBF[[area]]\n",                           // a byte-order mark
    };
    for (const std::string_view file : files)
        EXPECT_FALSE(ReadPlainNgAreas(file)) << file;
}

// A table's own lines run from its header to its last key: what lies around them is the sysop's,
// whichever reader took the file.
TEST(NgAreasTest, TableLinesFromHeaderToLastKey) {
    const std::string file =
        "# Kopf\n\n# ueber\n[[area]]\ntag = \"A\"\n# mittendrin\nname = \"1\"\n\n# danach\n\n"
        "[[area]]\ntag = \"B\"";
    for (const NgAreas& areas : {ReadNgAreas(file), ReadNgAreasByToml(file)}) {
        ASSERT_EQ(areas.tables.size(), 2U);
        const NgTable& a = areas.tables[0];
        EXPECT_EQ(file.substr(a.begin, a.header - a.begin), "# ueber\n");
        EXPECT_EQ(file.substr(a.header, a.bodyEnd - a.header),
                  "[[area]]\ntag = \"A\"\n# mittendrin\nname = \"1\"\n");
        EXPECT_EQ(file.substr(a.bodyEnd, a.end - a.bodyEnd), "\n# danach\n\n");
        const NgTable& b = areas.tables[1];
        EXPECT_EQ(file.substr(b.header, b.bodyEnd - b.header), "[[area]]\ntag = \"B\"");
    }
}

TEST(NgAreasTest, DivisionKeysCompareWithoutCase) {
    EXPECT_TRUE(SameDivisionKey("Local Areas", "LOCAL areas"));
    EXPECT_FALSE(SameDivisionKey("Local Areas", "Local Areas "));
    EXPECT_FALSE(SameDivisionKey("\x8E", "\x84"));  // code-page letters keep their case
}

}  // namespace
}  // namespace tarnvex
