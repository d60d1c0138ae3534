/*
 * Feeds single lines of an area list to ParseAreaLine and checks the fields it fills, whether it
 * accepts the line and which warning it gives. The helper Parse also passes the tag and the
 * warning on to a Console that writes to a string, so the tests can compare the output and its
 * order as well. RemoveColonPrefix is tested on its own and then through the parser's switch.
 */
#include "areas/area_list.h"

#include <gtest/gtest.h>

#include "common/console.h"

#include <optional>
#include <sstream>
#include <string>

namespace tarnvex {
namespace {

// The blanks cover what is left of a longer tag shown before, and the carriage return lets the
// next output start on the same line.
constexpr const char* kProgressTail = "                                        \r";
// The description an accepted line gets when it brings none of its own; such a line also carries a
// warning.
const std::string kNoDescription = "KEINE BESCHREIBUNG - INFORMIERE SYSOP";

// What one line led to. `area` can be filled in part when `accepted` is false: a line that breaks
// off after its tag still has the tag.
struct Parsed {
    bool accepted;
    std::string console;  // as the run shows the line
    std::optional<WarningKind> warning;
    AreaLine area;
};

Parsed Parse(std::string_view line, bool stripColonPrefix = false) {
    std::ostringstream out;
    Console console(out);
    Parsed parsed;
    const ParsedAreaLine result = ParseAreaLine(line, stripColonPrefix, parsed.area);
    // Progress comes before the warning, and only if a tag was read, so a line without one shows
    // its warning alone. The tag is taken from the parsed area and is therefore already in upper
    // case.
    if (result.hasTag) console.Progress(parsed.area.tag);
    if (result.warning) {
        console.Warn(result.warning->text);
        parsed.warning = result.warning->what;
        // A misspelt keyword is reported before any tag is read, so its subject cannot be the tag;
        // for the other kinds the two must agree.
        if (result.warning->what != WarningKind::MisspeltKey) {
            EXPECT_EQ(result.warning->subject, parsed.area.tag);
        }
    }
    parsed.accepted = result.accepted;
    parsed.console = out.str();
    return parsed;
}

std::string Progress(const std::string& tag) {
    return "Area: " + tag + kProgressTail;
}
// The leading newline moves the warning off the progress line, which would otherwise be
// overwritten.
std::string NoDescriptionWarning(const std::string& tag) {
    return "\nWarning: ECHOAREA " + tag + " hat keine Beschreibung !\n";
}

// Only a blank ends the keyword, so a tab behind echoarea makes the line none of the parser's
// business. The last two words are too far from echoarea to count as misspelt.
TEST(ParseAreaLineTest, LinesThatAreNoAreaSayNothing) {
    for (const char* line : {"", "    ", "; echoarea X A \"x\"", "netarea X A \"x\"",
                             "echoarea\tTAG A \"x\"", "echo area X A", "Echomail-Bereiche"}) {
        const Parsed parsed = Parse(line);
        EXPECT_FALSE(parsed.accepted) << line;
        EXPECT_EQ(parsed.console, "") << line;
    }
}

// Each word is one slip away from echoarea: a letter missing, two swapped, one too many or one
// replaced. The warning quotes the word in the case it was typed.
TEST(ParseAreaLineTest, EchoareaMistypedIsNamedAndPassedOver) {
    for (const char* word : {"echarea", "ECHOAERA", "echoareas", "ehcoarea", "echoarca"}) {
        const Parsed parsed = Parse(std::string(word) + " FIDO.GER A \"x\"\r\n");
        EXPECT_FALSE(parsed.accepted) << word;
        EXPECT_EQ(parsed.console, "\nWarning: " + std::string(word) +
                                      " - gemeint ist echoarea? Zeile ignoriert !\n");
        EXPECT_EQ(parsed.warning, WarningKind::MisspeltKey);
    }
}

TEST(ParseAreaLineTest, MalformedLinesWarn) {
    Parsed parsed = Parse("echoarea   \n");
    EXPECT_FALSE(parsed.accepted);
    EXPECT_EQ(parsed.console, "\nWarning: ECHOAREA-Zeile ohne Tag in ZEBCFG !\n");
    EXPECT_EQ(parsed.warning, WarningKind::AreaWithoutTag);

    // The tag is complete but no group letter follows, so the line is refused after its tag has
    // been shown, and the progress text precedes the warning.
    parsed = Parse("EchoArea demo.talk  ");
    EXPECT_FALSE(parsed.accepted);
    EXPECT_EQ(parsed.console,
              Progress("DEMO.TALK") + "\nWarning: ECHOAREA DEMO.TALK - Zeile fehlerhaft !\n");
    EXPECT_EQ(parsed.warning, WarningKind::AreaLineBroken);
}

TEST(ParseAreaLineTest, FieldsOfAcceptedLines) {
    // An access number of -1 means none was given; a caret without digits gives 0, and digits
    // count up to the first other character, so ^12abc gives 12. Behind a number only quoted text
    // is a description: "^5 free text" yields 5 and the default text. In the last case the literal
    // is split after \xe1 because the e that follows is a hex digit and would join the escape.
    const struct {
        const char* line;
        char group;
        std::int32_t accessNumber;
        std::string description;
        bool warns;
    } cases[] = {
        {"echoarea TEST A \"Text\" ignored \"second\"", 'A', -1, "Text", false},
        {"ECHOAREA   TEST   a \"Text\"\r", 'a', -1, "Text", false},
        {"echoarea TEST A\"Text\"", 'A', -1, "Text", false},
        {"echoarea TEST A \" Text \"", 'A', -1, " Text ", false},
        {"echoarea TEST A free  text ", 'A', -1, "free  text ", false},
        {"echoarea TEST Alpha \"Text\"", 'A', -1, "Text", false},
        {"echoarea TEST A", 'A', -1, kNoDescription, true},
        {"echoarea TEST A \"\"", 'A', -1, kNoDescription, true},
        {"echoarea TEST A ^5", 'A', 5, kNoDescription, true},
        {"echoarea TEST A ^5 \"Text\"", 'A', 5, "Text", false},
        {"echoarea TEST A ^5     \"Text\"", 'A', 5, "Text", false},
        {"echoarea TEST A ^5\"Text\"", 'A', 5, "Text", false},
        {"echoarea TEST A ^5 free text", 'A', 5, kNoDescription, true},
        {"echoarea TEST A ^ \"Text\"", 'A', 0, "Text", false},
        {"echoarea TEST A ^abc \"Text\"", 'A', 0, "Text", false},
        {"echoarea TEST A ^12abc \"Text\"", 'A', 12, "Text", false},
        {"echoarea TEST A ^-1 \"Text\"", 'A', -1, "Text", false},
        {"echoarea TEST A \"^7 looks like a number\"", 'A', 7, kNoDescription, true},
        // Surplus spaces behind the group letter, and a caret right behind it, read as meant.
        {"echoarea TEST A   \"Text\"", 'A', -1, "Text", false},
        {"echoarea TEST A   ^5 \"Text\"", 'A', 5, "Text", false},
        {"echoarea TEST A^5 \"Text\"", 'A', 5, "Text", false},
        {"echoarea TEST A   free text", 'A', -1, "free text", false},
        {"echoarea TEST A    ", 'A', -1, kNoDescription, true},
        {"echoarea TEST A \"Gr\x81\xe1"
         "e\"",
         'A', -1,
         "Gr\x81\xe1"
         "e",
         false},
    };
    for (const auto& c : cases) {
        const Parsed parsed = Parse(c.line);
        // The fields mean little for a refused line, so the test stops at the first one.
        ASSERT_TRUE(parsed.accepted) << c.line;
        EXPECT_EQ(parsed.area.tag, "TEST") << c.line;
        EXPECT_EQ(parsed.area.groupLetter, c.group) << c.line;
        EXPECT_EQ(parsed.area.accessNumber, c.accessNumber) << c.line;
        EXPECT_EQ(parsed.area.description, c.description) << c.line;
        EXPECT_EQ(parsed.console,
                  Progress("TEST") + (c.warns ? NoDescriptionWarning("TEST") : std::string()))
            << c.line;
        EXPECT_EQ(parsed.warning,
                  c.warns ? std::optional(WarningKind::AreaWithoutDescription) : std::nullopt)
            << c.line;
    }
}

// A byte outside ASCII passes through unchanged, since its upper case would depend on the code
// page. The group letter keeps the case it was written in.
TEST(ParseAreaLineTest, TagIsUpperCasedInAsciiOnly) {
    const Parsed parsed = Parse("echoarea demo.t\x84lk b \"x\"");
    EXPECT_EQ(parsed.area.tag, "DEMO.T\x84LK");
    EXPECT_EQ(parsed.area.groupLetter, 'b');
    EXPECT_EQ(parsed.console, Progress("DEMO.T\x84LK"));
}

// The first line leaves access number 3 and the default description in `area`. The second names no
// number, so a 3 surviving there would show that the parser had not reset it.
TEST(ParseAreaLineTest, ReusedAreaStartsAfreshForEachLine) {
    AreaLine area;
    ASSERT_TRUE(ParseAreaLine("echoarea ONE A ^3", false, area).accepted);
    const ParsedAreaLine second = ParseAreaLine("echoarea TWO B \"Second\"", false, area);
    ASSERT_TRUE(second.accepted);
    EXPECT_FALSE(second.warning);
    EXPECT_EQ(area.tag, "TWO");
    EXPECT_EQ(area.accessNumber, -1);
    EXPECT_EQ(area.description, "Second");
}

TEST(RemoveColonPrefixTest, ColonAmongTheFirstSixCharacters) {
    // The colon may be the sixth character at the latest: "abcde:   x" loses its prefix,
    // "abcdef:x" keeps it. Blanks behind the colon go too, and only the first colon counts, so "a:
    // :b" leaves ":b". A time such as 12:30 is cut like any other prefix.
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"NET: Allgemeines", "Allgemeines"},
        {":x", "x"},
        {"12:30 Uhr", "30 Uhr"},
        {"abcde:   x", "x"},
        {"abcdef:x", "abcdef:x"},
        {"a: :b", ":b"},
        {"abc:", ""},
        {"ab", "ab"},
        {"", ""},
    };
    for (const auto& c : cases) {
        // The function narrows the view it is given and leaves the characters alone, so the text
        // behind the view has to outlive it.
        std::string_view description = c.before;
        RemoveColonPrefix(description);
        EXPECT_EQ(description, c.after) << c.before;
    }
}

// The last line has no description: the default text comes through whole with the switch on.
TEST(ParseAreaLineTest, ColonPrefixRemovedOnlyWhenSwitchedOn) {
    EXPECT_EQ(Parse("echoarea T A \"NET: Text\"", true).area.description, "Text");
    EXPECT_EQ(Parse("echoarea T A \"NET: Text\"", false).area.description, "NET: Text");
    EXPECT_EQ(Parse("echoarea T A", true).area.description, kNoDescription);
}

}  // namespace
}  // namespace tarnvex
