/*
 * Feeds TOML texts to ReadNgSystem, ReadNgAccessLevels and ReadNgMatrix and compares the values,
 * the warnings and the failure that come back. The two kinds of complaint are kept apart: a
 * warning drops one value or one table while reading goes on, whereas a failure speaks about the
 * file as a whole and can still stand beside values that were read. Texts turns the warnings into
 * strings with their line, so that a case can state them as a plain list.
 */
#include "bbsfiles/ng_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ng_samples.h"

namespace tarnvex {
namespace {

// Line and wording are joined, as in "2: sys_path ist kein Text - uebergangen !", so that one
// comparison of vectors checks the line, the text, the order and the number of warnings together.
std::vector<std::string> Texts(const std::vector<Warning>& warnings) {
    std::vector<std::string> texts;
    texts.reserve(warnings.size());
    for (const Warning& warning : warnings) {
        texts.push_back(std::to_string(warning.line) + ": " + warning.text);
    }
    return texts;
}

TEST(NgSystemTest, SampleFilesOfANewInstallation) {
    const NgSystem system = ReadNgSystem(kSample_ng_maximus_toml);
    EXPECT_EQ(system.systemName, "MaximusNG BBS");
    EXPECT_EQ(system.sysPath, "/var/max");
    EXPECT_EQ(system.configPath, "config");
    EXPECT_TRUE(system.warnings.empty());
    EXPECT_FALSE(system.failure);

    const NgAccessLevels access = ReadNgAccessLevels(kSample_ng_access_levels_toml);
    // Ends the test on a wrong count, since the indexes up to 11 below would otherwise reach past
    // the vector.
    ASSERT_EQ(access.levels.size(), 12U);
    EXPECT_EQ(access.levels[0].name, "Transient");
    EXPECT_EQ(access.levels[0].alias, "Twit");
    EXPECT_EQ(access.levels[0].level, 0);
    EXPECT_EQ(access.levels[1].alias, "Disgrace");
    EXPECT_EQ(access.levels[11].name, "Hidden");
    EXPECT_EQ(access.levels[11].alias, "");
    // 65535 is the largest unsigned 16-bit value; a level held in a signed 16-bit field would come
    // back negative and fail here.
    EXPECT_EQ(access.levels[11].level, 65535);
    EXPECT_TRUE(access.warnings.empty());
    EXPECT_FALSE(access.failure);
}

TEST(NgSystemTest, MatrixAddresses) {
    const struct {
        const char* file;
        std::vector<std::string> addresses;
        std::vector<std::string> warnings;
    } cases[] = {
        {"", {}, {}},
        {"ctla_priv = 65535\n[[address]]\nzone = 1\nnet = 249\nnode = 106\npoint = 2\n\n"
         "[[address]]\r\nzone = 1\r\nnet = 31623\r\nnode = 2\r\npoint = 0\r\n",
         {"1:249/106.2", "1:31623/2"},
         {}},
        {"[[address]]\nnode = 3\nnet = 2\nzone = 1\n", {"1:2/3"}, {}},
        {"address = [{zone = 2, net = 240, node = 1}]\n", {"2:240/1"}, {}},
        {"[[address]]\nzone = 1\nnet = 2\n[[address]]\nzone = 2\nnet = 3\nnode = 4\n",
         {"2:3/4"},
         {"1: [[address]] ohne node - uebergangen !"}},
        {"[[address]]\nzone = \"2\"\nnet = 2\nnode = 3\n"
         "[[address]]\nzone = 2\nnet = 2\nnode = 3\npoint = -1\n"
         "[[address]]\nzone = 2\nnet = 65536\nnode = 3\n",
         {},
         {"2: zone ist keine Zahl von 0 bis 65535 - uebergangen !",
          "9: point ist keine Zahl von 0 bis 65535 - uebergangen !",
          "12: net ist keine Zahl von 0 bis 65535 - uebergangen !"}},
        {"[address]\nzone = 2\nnet = 2\nnode = 3\n", {}, {}},
    };
    for (const auto& c : cases) {
        const NgMatrix matrix = ReadNgMatrix(c.file);
        EXPECT_EQ(matrix.addresses, c.addresses) << c.file;
        EXPECT_EQ(Texts(matrix.warnings), c.warnings) << c.file;
        EXPECT_FALSE(matrix.failure) << c.file;
    }
}

// The missing config_path stays unset without a warning, while the two keys of the wrong type are
// each named at their line.
TEST(NgSystemTest, ValuesOfTheWrongTypeOrMissingArePassedOver) {
    const NgSystem system = ReadNgSystem("system_name = 5\nsys_path = [\"a\"]\n");
    EXPECT_FALSE(system.systemName);
    EXPECT_FALSE(system.sysPath);
    EXPECT_FALSE(system.configPath);
    EXPECT_EQ(Texts(system.warnings),
              (std::vector<std::string>{"1: system_name ist kein Text - uebergangen !",
                                        "2: sys_path ist kein Text - uebergangen !"}));

    const NgAccessLevels access = ReadNgAccessLevels(
        "[[access_level]]\nname = \"Twit\"\n"
        "[[access_level]]\nlevel = 10\n"
        "[[access_level]]\nname = \"Normal\"\nlevel = 30\nalias = 7\n");
    ASSERT_EQ(access.levels.size(), 1U);
    EXPECT_EQ(access.levels[0].name, "Normal");
    EXPECT_EQ(access.levels[0].alias, "");
    EXPECT_EQ(Texts(access.warnings),
              (std::vector<std::string>{"1: [[access_level]] ohne level - uebergangen !",
                                        "3: [[access_level]] ohne name - uebergangen !",
                                        "8: alias ist kein Text - uebergangen !"}));
}

TEST(NgSystemTest, CodePageBytesComeBackAsTheyStood) {
    const struct {
        const char* file;
        const char* name;
    } cases[] = {
        {"system_name = \"Caf\x82 \x8E\xE1\xFF\x80\"\n", "Caf\x82 \x8E\xE1\xFF\x80"},
        {"system_name = \"\xC3\xA4 UTF-8 as it stands\"\n", "\xC3\xA4 UTF-8 as it stands"},
        {"system_name = \"\\u00E4 \\\"q\\\" \\\\\"\n", "\xC3\xA4 \"q\" \\"},
        {"# \x8E comment\r\nsystem_name = \"\x84\" # \x94\r\n", "\x84"},
    };
    for (const auto& c : cases) {
        const NgSystem system = ReadNgSystem(c.file);
        EXPECT_EQ(system.systemName, c.name) << c.file;
        EXPECT_FALSE(system.failure) << c.file;
    }
}

// A literal string is a failure although its value is read all the same; a syntax error leaves
// nothing, not even the system_name from the line before the fault.
TEST(NgSystemTest, FilesNgWouldNotLoad) {
    const NgSystem literal = ReadNgSystem("sysop = \"x\"\n\nsystem_name = 'Lit \x8E'\n");
    ASSERT_TRUE(literal.failure);
    EXPECT_EQ(literal.failure->problem, TomlProblem::LiteralString);
    EXPECT_EQ(literal.failure->line, 3);
    EXPECT_EQ(literal.systemName, "Lit \x8E");

    const NgMatrix literalKey = ReadNgMatrix("[[address]]\nzone = 1\nnet = 2\n'node' = 3\n");
    ASSERT_TRUE(literalKey.failure);
    EXPECT_EQ(literalKey.failure->problem, TomlProblem::LiteralString);
    EXPECT_EQ(literalKey.failure->line, 4);

    const NgSystem broken = ReadNgSystem("system_name = \"a\"\nsys_path = \n");
    ASSERT_TRUE(broken.failure);
    EXPECT_EQ(broken.failure->problem, TomlProblem::Syntax);
    EXPECT_EQ(broken.failure->line, 2);
    EXPECT_FALSE(broken.systemName);

    // What is wrong in words, where the parser names a line end, the file's end or a byte no
    // console shows.
    const struct {
        const char* text;
        std::int64_t line;
        const char* reason;
    } errors[] = {
        {"system_name = \"a\"\nsys_path = \n", 2,
         "key-value pair: expected value, found the end of the line"},
        {"\x8E = 1\n", 1,
         "root table: expected keys, tables, whitespace or comments, found the byte 0x8E"},
        {"x = [\"a\",\n", 1, "array: the file ends before it is complete"},
        {"x = \"a\ny = 1\n", 1, "string: not closed on its line, or a control character in it"},
        {"x = \"a\" y\n", 1, "key-value pair: expected a comment or whitespace, found 'y'"},
    };
    for (const auto& c : errors) {
        const NgSystem read = ReadNgSystem(c.text);
        ASSERT_TRUE(read.failure) << c.text;
        EXPECT_EQ(read.failure->line, c.line) << c.text;
        EXPECT_EQ(read.failure->reason, c.reason) << c.text;
    }

    // A quote inside a basic string or a comment is no literal string.
    const NgSystem quotes = ReadNgSystem("# it's\nsystem_name = \"Joe's BBS\" # 'x'\n");
    EXPECT_FALSE(quotes.failure);
    EXPECT_EQ(quotes.systemName, "Joe's BBS");
}

}  // namespace
}  // namespace tarnvex
