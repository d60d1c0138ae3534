#include "bbsfiles/toml_document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarnvex {
namespace {

// NG's files as NG writes them: the root's keys, tables and arrays of tables in the order of the
// file, whatever order the library keeps them in; code-page bytes come back as the bytes they
// were, also from the escape that stands for one.
TEST(TomlDocumentTest, TablesInFileOrderWithTheirLinesAndValues) {
    const TomlRead read = ReadToml(
        "config_version = 2\n"
        "system_name = \"Caf\x82 \\uE0E4 BBS\"\n"
        "\n"
        "[[division]]\n"
        "key = \"fido\"\n"
        "\n"
        "[[area]]\n"
        "name = \"F1\"\n"
        "[area.extra]\n"
        "flag = true\n"
        "\n"
        "[[area]]\n"
        "name = \"F2\"\n"
        "\n"
        "[address]\n"
        "zone = 2\n");
    ASSERT_FALSE(read.failure);
    const std::vector<TomlTable>& tables = read.document.tables;
    const struct {
        const char* name;
        bool arrayElement;
        bool nested;
        bool headed;
        std::int64_t line;
        std::size_t fields;
    } expected[] = {
        {"", false, false, false, 0, 2},    {"division", true, false, true, 4, 1},
        {"area", true, false, true, 7, 1},  {"area", false, true, true, 9, 1},
        {"area", true, false, true, 12, 1}, {"address", false, false, true, 15, 1},
    };
    ASSERT_EQ(tables.size(), std::size(expected));
    for (std::size_t i = 0; i < tables.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tables[i].name, expected[i].name);
        EXPECT_EQ(tables[i].arrayElement, expected[i].arrayElement);
        EXPECT_EQ(tables[i].nested, expected[i].nested);
        EXPECT_EQ(tables[i].headed, expected[i].headed);
        // The root table has no header line to count.
        if (i > 0) {
            EXPECT_EQ(tables[i].line, expected[i].line);
        }
        EXPECT_EQ(tables[i].fields.size(), expected[i].fields);
    }
    const TomlField* version = FindField(tables[0], "config_version");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->type, TomlType::Integer);
    EXPECT_EQ(version->number, 2);
    EXPECT_EQ(version->line, 1);
    const TomlField* name = FindField(tables[0], "system_name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->type, TomlType::String);
    EXPECT_EQ(name->text, "Caf\x82 \xe4 BBS");
    EXPECT_EQ(name->line, 2);
    EXPECT_EQ(tables[3].fields[0].type, TomlType::Other);  // a boolean
    EXPECT_EQ(FindField(tables[0], "missing"), nullptr);
    EXPECT_TRUE(read.document.continuedLines.empty());
    EXPECT_TRUE(read.document.offLine.empty());
}

// What NG's reader, which takes a value from its key's line, cannot read: one entry per line,
// its first form, and the lines a value continues on.
TEST(TomlDocumentTest, ValuesOffTheirLineAndTheLinesTheyContinueOn) {
    const TomlRead read = ReadToml(
        "list = [\n"
        "  1,\n"
        "  2 ]\n"
        "text = \"\"\"one line\"\"\"\n"
        "point = { x = 1, y = \"\"\"a\n"
        "b\"\"\" }\n"
        "plain = [1, 2]\n");
    ASSERT_FALSE(read.failure);
    const std::vector<TomlOffLine>& offLine = read.document.offLine;
    const std::vector<std::pair<TomlLineForm, std::int64_t>> expected = {
        {TomlLineForm::SpansLines, 1},
        {TomlLineForm::MultiLineString, 4},
        {TomlLineForm::InlineTable, 5},
    };
    ASSERT_EQ(offLine.size(), expected.size());
    for (std::size_t i = 0; i < offLine.size(); ++i) {
        EXPECT_EQ(offLine[i].form, expected[i].first) << i;
        EXPECT_EQ(offLine[i].line, expected[i].second) << i;
    }
    std::vector<std::pair<std::int64_t, std::int64_t>> continued = read.document.continuedLines;
    std::sort(continued.begin(), continued.end());
    continued.erase(std::unique(continued.begin(), continued.end()), continued.end());
    EXPECT_EQ(continued, (std::vector<std::pair<std::int64_t, std::int64_t>>{{2, 3}, {6, 6}}));
}

// A file NG would not read: no TOML is nothing read, in the sysop's words at the line the
// parser stopped; a literal string is read all the same. The status names file and line.
TEST(TomlDocumentTest, FailuresWithTheirLineAndWords) {
    const struct {
        const char* text;
        TomlProblem problem;
        std::int64_t line;
        const char* status;
        bool read;
    } cases[] = {
        {"a = 1\nname = \"open\n", TomlProblem::Syntax, 2,
         "X.TOML: line 2: string: not closed on its line, or a control character in it", false},
        {"a = 1\nb = 2\nc = \x01\n", TomlProblem::Syntax, 3,
         "X.TOML: line 3: value: unexpected control character", false},
        {"a = 1\nb = 2\nc = \"x\"\x82\n", TomlProblem::Syntax, 3,
         "X.TOML: line 3: key-value pair: expected a comment or whitespace, found the byte 0x82",
         false},
        {"a = 1\n[t\n", TomlProblem::Syntax, 2,
         "X.TOML: line 2: table header: expected ']', found the end of the line", false},
        {"a = 1\na = 2\n", TomlProblem::Syntax, 2,
         "X.TOML: line 2: key-value pair: cannot redefine existing integer 'a'", false},
        {"a = 1\n[t]\nb = 'lit'\nc = 'x'\n", TomlProblem::LiteralString, 3,
         "X.TOML: line 3: a literal string ('...'), which Maximus NG does not load", true},
        {"'key' = 1\n", TomlProblem::LiteralString, 1,
         "X.TOML: line 1: a literal string ('...'), which Maximus NG does not load", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TomlRead read = ReadToml(c.text);
        ASSERT_TRUE(read.failure);
        EXPECT_EQ(read.failure->problem, c.problem);
        EXPECT_EQ(read.failure->line, c.line);
        EXPECT_EQ(TomlFailureStatus(*read.failure, "X.TOML").ToString(), c.status);
        EXPECT_EQ(!read.document.tables.empty(), c.read);
    }
}

// A value of the wrong kind or out of range is a warning at its line and no value; a missing
// one is a warning only where the table cannot go without it, at the table's line.
TEST(TomlDocumentTest, TakenAndNeededValues) {
    const TomlRead read = ReadToml(
        "[[address]]\n"
        "zone = 2\n"
        "net = 70000\n"
        "node = \"1\"\n"
        "domain = 3\n");
    ASSERT_FALSE(read.failure);
    const TomlTable& address = read.document.tables.at(1);
    std::vector<Warning> warnings;
    EXPECT_EQ(NeedNumber(address, "zone", 1, 32767, warnings), 2);
    EXPECT_EQ(TakeNumber(address, "net", 0, 32767, warnings), std::nullopt);
    EXPECT_EQ(NeedNumber(address, "node", 0, 32767, warnings), std::nullopt);
    EXPECT_EQ(NeedNumber(address, "point", 0, 32767, warnings), std::nullopt);
    EXPECT_EQ(TakeNumber(address, "point", 0, 32767, warnings), std::nullopt);
    EXPECT_EQ(TakeString(address, "domain", warnings), std::nullopt);
    EXPECT_EQ(NeedString(address, "node", warnings), "1");
    EXPECT_EQ(TakeString(address, "zone2", warnings), std::nullopt);
    std::vector<std::pair<std::string, std::int64_t>> said;
    for (const Warning& warning : warnings) {
        EXPECT_EQ(warning.what, WarningKind::NgValueUnread);
        said.emplace_back(warning.text, warning.line);
    }
    EXPECT_EQ(said, (std::vector<std::pair<std::string, std::int64_t>>{
                        {"net ist keine Zahl von 0 bis 32767 - uebergangen !", 3},
                        {"node ist keine Zahl von 0 bis 32767 - uebergangen !", 4},
                        {"[[address]] ohne point - uebergangen !", 1},
                        {"domain ist kein Text - uebergangen !", 5},
                    }));
}

}  // namespace
}  // namespace tarnvex
