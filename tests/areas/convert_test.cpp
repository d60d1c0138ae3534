/*
 * Runs ConvertArea on areas built in memory and checks the blocks it writes, the outcome it
 * reports and its warnings. A Fixture parses configuration and tosser text, and its Generate
 * passes one area through ConvertArea into out and outcome; Resolved then cuts the text down to
 * the lines that the rules decide. Block numbers and names already used live on from call to call
 * within a fixture, so the calls in a test depend on their order.
 */
#include "areas/convert.h"

#include <gtest/gtest.h>

#include "bbsfiles/fidoconfig.h"
#include "bbsfiles/tosser.h"

#include "common/console.h"
#include "config/configuration_text.h"

#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

namespace tarnvex {
namespace {

TosserIndex ReadTosserText(const std::string& text) {
    std::istringstream stream(text);
    return TosserIndex::Read(stream).value;
}

Configuration WithOrigin(Configuration configuration) {
    configuration.settings.originText = "Default Origin";
    return configuration;
}

// Members are initialised in the order they are declared: conversion is built from configuration
// and addresses, so both must stay above it. The config text has to lead to a format that
// FindAreaFormat knows, because its result is dereferenced at once.
struct Fixture {
    Configuration configuration;
    // The number in front of an Origin text is an index into this list, from 0: -p2:240/3.0 gives
    // 2.
    AddressList addresses{"2:240/1.0", "2:240/2.0", "2:240/3.0"};
    Conversion conversion;
    TosserIndex tosser;
    std::string out;
    std::ostringstream console;
    AreaOutcome outcome;

    Fixture(const std::string& config, const std::string& tosserLines)
        : configuration(WithOrigin(ReadConfigurationText(config))),
          conversion(configuration, addresses, *FindAreaFormat(configuration.settings.format)),
          tosser(ReadTosserText(tosserLines)) {}

    // out is cleared first, so the result holds this call's text alone, while console gathers the
    // warnings of all calls until a test empties it. An accessNumber of -1 stands for an area
    // without one.
    std::string Generate(const char* tag, char group, std::int32_t accessNumber = -1) {
        AreaLine area;
        area.tag = tag;
        area.groupLetter = group;
        area.accessNumber = accessNumber;
        area.description = "Text";
        out.clear();
        ConvertArea(area, tosser, conversion, out, outcome);
        for (const Warning& warning : outcome.warnings)
            PrintWarning(console, warning.text);
        return out;
    }
};

// The lines of a written block that resolution decides, without the fixed ones.
std::string Resolved(const std::string& blocks) {
    std::istringstream in(blocks);
    std::string line;
    std::string text;
    while (std::getline(in, line)) {
        // Blocks end their lines with CR LF and getline removes just the LF. The CR goes too, so
        // that expectations need a plain LF; the check for an empty line comes first because
        // back() needs a character.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("AREA", 0) == 0 || line.rfind("    MsgAccess", 0) == 0 ||
            line == "    Public Only" || line == "    Use Realname" ||
            line.find("Read-Only") != std::string::npos || line.rfind("    Origin", 0) == 0) {
            text += line + "\n";
        }
    }
    return text;
}

TEST(ConvertAreaTest, PrecedenceAndCarryOver) {
    // Rules of a group run from the last to the first, so G2 writes G21 (prefix G2, number 1)
    // before G11. Access number 5 finds Worthy in G2, but G1 has no such entry and uses its own
    // Limited. The origin of G2 carries over to G1, its underscores written as blanks. The
    // override sets real and thereby removes the pub of G2.
    Fixture conversion(
        "group B Limited G1\n"
        "group B Normal G2 !2_North_Gate pub ^5=Worthy\n"
        "override DEMO* real\n",
        "echoarea DEMO.TALK D:\\DEMO\n");
    EXPECT_EQ(Resolved(conversion.Generate("DEMO.TALK", 'b', 5)),
              "AREA G21\n"
              "    MsgAccess    Worthy\n"
              "    Use Realname\n"
              "    Origin       2 North Gate\n"
              "AREA G11\n"
              "    MsgAccess    Limited\n"
              "    Use Realname\n"
              "    Origin       2 North Gate\n");
}

TEST(ConvertAreaTest, StartValuesComeFromSettingsAndTosser) {
    // The rule sets no origin, so the text comes from the settings and the address from the tosser
    // line.
    Fixture conversion("group A Normal A\n", "echoarea X D:\\X -p2:240/3.0\n");
    EXPECT_EQ(Resolved(conversion.Generate("X", 'A')),
              "AREA A1\n    MsgAccess    Normal\n    Origin       2 Default Origin\n");
}

TEST(ConvertAreaTest, AccessEntries) {
    Fixture conversion("group A Normal A ^1=Privil ^1=Extra ^2= ^-1=Twit\n", "echoarea X D:\\X\n");
    const struct {
        std::int32_t accessNumber;
        const char* line;
    } cases[] = {
        {1, "    MsgAccess    Privil\n"},  // the leftmost of equal numbers
        {2, "    MsgAccess    \n"},
        {3, "    MsgAccess    Normal\n"},
        {-1, "    MsgAccess    Normal\n"},  // no access number: entries do not apply
    };
    for (const auto& c : cases) {
        // The block number rises with each call, A1 to A4, so only the access line is compared.
        // Its line end is part of the search, or the empty access of number 2 would also be found
        // in a line with Normal.
        const std::string resolved = Resolved(conversion.Generate("X", 'A', c.accessNumber));
        EXPECT_NE(resolved.find(c.line), std::string::npos) << c.accessNumber << "\n" << resolved;
    }
}

TEST(ConvertAreaTest, OverrideReplacesEveryFlagAndKeepsEmptyValues) {
    // X asks for r/o alone and loses pub, real and the N of r/oN. Y names no flag and ends with
    // none; its origin has no number, so it keeps the group's 1, ahead of the 2 that the tosser's
    // address would give. The 0 of Z is a value that was set, not a missing one, and replaces the
    // 1.
    Fixture conversion(
        "group A Normal A pub real r/oN !1_Group_Origin\n"
        "override X r/o\n"
        "override Y Extra !Own_Origin\n"
        "override Z !0_Zero\n",
        "echoarea X D:\\X\necho Y\necho Z\nechoarea Y D:\\Y -p2:240/3.0\nechoarea Z D:\\Z\n");
    EXPECT_EQ(Resolved(conversion.Generate("X", 'a')),
              "AREA A1\n    MsgAccess    Normal\n    Read-Only\n    Origin       1 Group Origin\n");
    EXPECT_EQ(Resolved(conversion.Generate("Y", 'a')),
              "AREA A2\n    MsgAccess    Extra\n    Origin       1 Own Origin\n");
    EXPECT_EQ(Resolved(conversion.Generate("Z", 'a')),
              "AREA A3\n    MsgAccess    Normal\n    Origin       0 Zero\n");
}

TEST(ConvertAreaTest, AreasWithoutBlocksSayWhyAndMoveNoCounter) {
    Fixture conversion(
        "group A Normal A\n"
        "group A Normal B\n"
        "override GONE\n"
        "override ZZZ Extra\n",
        "echoarea PASS D:\\P -0\necho GONE D:\\G\nechoarea GONE D:\\G\nechoarea OK D:\\OK\n"
        "echoarea NOPATH\nechoarea NOPASS -0\n");
    // outcome.override is compared by address below, so it must point to the rule in the fixture's
    // own configuration and not to a copy.
    const OverrideRule& gone = conversion.configuration.overrideRules.front();
    const struct {
        const char* tag;
        char group;
        LeftOut leftOut;
        std::optional<std::size_t> tosserLine;
        const OverrideRule* override;
    } cases[] = {
        {"MISSING", 'A', LeftOut::NotInTosser, std::nullopt, nullptr},
        {"PASS", 'A', LeftOut::Passthru, 0, nullptr},
        {"NOPATH", 'A', LeftOut::NoPath, 3, nullptr},
        {"NOPASS", 'A', LeftOut::Passthru, 4, nullptr},
        {"GONE", 'A', LeftOut::Excluded, 1, &gone},
        {"OK", 'C', LeftOut::NoGroupRule, 2, nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(conversion.Generate(c.tag, c.group), "") << c.tag;
        EXPECT_EQ(conversion.outcome.leftOut, c.leftOut) << c.tag;
        const std::optional<TosserEntry>& entry = conversion.outcome.entry;
        // The position counts echoarea entries from 0, not lines: "echo GONE" takes none, so GONE
        // is 1 and OK is 2. A left-out area still reports its entry, unless the tosser lacks the
        // tag.
        EXPECT_EQ(entry ? std::optional<std::size_t>(entry->position) : std::nullopt, c.tosserLine)
            << c.tag;
        EXPECT_EQ(conversion.outcome.override, c.override) << c.tag;
    }
    // Six areas without a block came before, yet both rules still start at 1.
    EXPECT_EQ(Resolved(conversion.Generate("OK", 'A')),
              "AREA B1\n    MsgAccess    Normal\n    Origin       0 Default Origin\n"
              "AREA A1\n    MsgAccess    Normal\n    Origin       0 Default Origin\n");
    EXPECT_EQ(conversion.outcome.leftOut, LeftOut::None);
    EXPECT_EQ(conversion.outcome.blocks.size(), 2U);
}

TEST(ConvertAreaTest, OutcomeNamesTheBlocksWritten) {
    Fixture conversion("group A Normal A\ngroup B Normal B\ngroup A Normal C\noverride O* Extra\n",
                       "echoarea ONE D:\\1\n");
    conversion.Generate("ONE", 'a');
    // The second call replaces the outcome of the first: its blocks are C2 and A2, with no C1 or
    // A1 left. The figure after @ is the rule's line in the configuration, counted from 1.
    conversion.Generate("ONE", 'a');
    std::string blocks;
    for (const WrittenBlock& block : conversion.outcome.blocks)
        blocks += block.rule->prefix + std::to_string(block.number) + "@" +
                  std::to_string(block.rule->line) + " ";
    EXPECT_EQ(blocks, "C2@3 A2@1 ");
    EXPECT_EQ(conversion.outcome.override->line, 4);
}

// The BBS reaches only the first area of a name: a second one is said at the area that has it;
// in NG a name stands once per division.
TEST(ConvertAreaTest, ANameWrittenTwiceIsSaidAtTheSecond) {
    Fixture twice("group A Normal F\ngroup A Normal F\ngroup B Normal F1\n",
                  "echoarea ONE D:\\1\nechoarea TWO D:\\2\n");
    // Both F rules count on their own, so a call writes the same name twice, F1 in the first and
    // F10 in the tenth. TWO then gets F11 from prefix F and number 11, and ONE in group B gets the
    // same F11 from prefix F1 and number 1.
    for (int i = 0; i < 10; ++i)
        twice.Generate("ONE", 'A');
    EXPECT_EQ(twice.outcome.warnings.size(), 1U);
    twice.console.str("");
    twice.Generate("TWO", 'A');
    twice.Generate("ONE", 'B');
    EXPECT_EQ(twice.console.str(),
              "\nWarning: ECHOAREA TWO Area F11: Name zweimal fuer diesen Bereich - erreichbar "
              "nur der erste !\n"
              "\nWarning: ECHOAREA ONE Area F11: Name schon fuer TWO - erreichbar nur der erste "
              "!\n");
    EXPECT_EQ(twice.outcome.warnings.front().what, WarningKind::AreaNameTwice);
    EXPECT_EQ(twice.outcome.warnings.front().block, "F11");

    Fixture ng(
        "format maxng\ndivision B lokal Lokal\ngroup A Normal F\ngroup B Normal F\n"
        "group C Normal F\n",
        "echoarea ONE D:\\1\n");
    ng.Generate("ONE", 'A');
    // Group B lies in division lokal, so its F1 does not meet the F1 of group A. Group C has no
    // division rule and shares the echomail division with A, where F1 is already taken.
    ng.Generate("ONE", 'B');
    EXPECT_EQ(ng.console.str(), "");
    ng.Generate("ONE", 'C');
    EXPECT_EQ(ng.console.str(),
              "\nWarning: ECHOAREA ONE Area F1: Name zweimal fuer diesen Bereich - erreichbar nur "
              "der erste !\n");
}

TEST(ConvertAreaTest, Max3BlocksWarnAndKeepTheNumbering) {
    // The rule with the dot is the later one and runs first, hence the warning for A.1 ahead of
    // the one for A1. The origin takes address 1, 2:240/2.0, and its text ends before the
    // semicolon, leaving North.
    Fixture conversion(
        "format max3\n"
        "group A Normal A !1_North;Gate\n"
        "group A Normal A.\n",
        "echoarea X D:\\X\nechoarea Y D:\\Y\n");
    std::string written = conversion.Generate("X", 'A');
    EXPECT_EQ(written.substr(0, written.find("        ACS")), "%\r\nMsgArea A1\r\n");
    EXPECT_NE(written.find("        Origin  2:240/2.0 2:240/2.0 North\r\n"), std::string::npos);
    EXPECT_EQ(conversion.console.str(),
              "\nWarning: ECHOAREA X MsgArea A.1: Name mit Punkt - nicht eingetragen !\n"
              "\nWarning: ECHOAREA X MsgArea A1: Origin mit ; % NUL oder ^Z - gekuerzt !\n");
    // The left-out block took its number as the 2.x file's block would.
    conversion.console.str("");
    written = conversion.Generate("Y", 'A');
    EXPECT_EQ(written.substr(0, written.find("        ACS")), "%\r\nMsgArea A2\r\n");
    EXPECT_EQ(conversion.outcome.blocks.size(), 1U);
    EXPECT_EQ(conversion.outcome.blocksLeftOut, 1);
    EXPECT_EQ(conversion.console.str(),
              "\nWarning: ECHOAREA Y MsgArea A.2: Name mit Punkt - nicht eingetragen !\n"
              "\nWarning: ECHOAREA Y MsgArea A2: Origin mit ; % NUL oder ^Z - gekuerzt !\n");
}

// Without an `Address` in the fidoconfig an area without `-a` has no address: said once for all
// such areas, not once per area with an empty address, and the area gets address 0.
TEST(ConvertAreaTest, FidoconfigWithoutAddressWarnsOnce) {
    Fixture conversion("group B Normal G1\n", "");
    const std::string text =
        "EchoArea ONE /m/one\nEchoArea TWO /m/two\nEchoArea THREE /m/three -a 2:240/3\n";
    // Answers whatever file name is asked for with a new stream over text, so no file is needed on
    // disk.
    const FileOpener opener = [&text](const std::string&) {
        return OpenedFile{std::make_unique<std::istringstream>(text), {}};
    };
    FidoconfigResult read = Fidoconfig::Read("fido.cfg", opener, FidoconfigOptions{});
    const Fidoconfig& fidoconfig = std::get<Fidoconfig>(read);
    std::vector<std::string> warnings;
    std::string origins;
    for (const char* tag : {"ONE", "TWO", "THREE"}) {
        AreaLine area;
        area.tag = tag;
        area.groupLetter = 'B';
        area.description = "Text";
        std::string out;
        ConvertArea(area, fidoconfig, conversion.conversion, out, conversion.outcome);
        ASSERT_EQ(conversion.outcome.blocks.size(), 1U) << tag;
        for (const Warning& warning : conversion.outcome.warnings)
            warnings.push_back(warning.text);
        // The address index stands 13 characters after the O of Origin: six letters and seven
        // blanks. One digit is enough, as the fixture has three addresses; 2:240/3 is the third of
        // them and gives 2.
        const std::size_t origin = out.find("Origin");
        origins += origin == std::string::npos ? "none" : out.substr(origin + 13, 1);
    }
    EXPECT_EQ(warnings, std::vector<std::string>{"ECHOAREA ONE ohne -a und kein Address in der "
                                                 "Fidoconfig - Adresse 0, so auch fuer alle "
                                                 "weiteren !"});
    EXPECT_EQ(origins, "002");
}

// The tosser is searched for the tag as read; only the block gets the code page.
TEST(ConvertAreaTest, Utf8TagAndDescriptionAreWrittenInTheCodePage) {
    // Code page 850 has the O with stroke as 9D and lacks just the euro sign, 437 lacks both,
    // hence the counts 1 and 2. One warning per area carries the count.
    const struct {
        const char* config;
        const char* description;
        const char* lines;  // MsgName and MsgInfo
        const char* warnings;
    } cases[] = {
        {"group A Normal A\n", "Gr\u00fc\u00dfe \u2554\u2550\u2557",
         "    MsgName      B\x9AR\x80\r\n    MsgInfo      Gr\x81\xE1\x65 \xC9\xCD\xBB\r\n", ""},
        {"group A Normal A\ncodepage 850\n", "\u00d8 5\u20ac",
         "    MsgName      B\x9AR\x80\r\n    MsgInfo      \x9D 5?\r\n",
         "ECHOAREA B\u00dcR\u00c7: 1 Zeichen fehlt in Codepage 850 - ? eingesetzt !"},
        {"group A Normal A\n", "\u00d8 5\u20ac",
         "    MsgName      B\x9AR\x80\r\n    MsgInfo      ? 5?\r\n",
         "ECHOAREA B\u00dcR\u00c7: 2 Zeichen fehlen in Codepage 437 - ? eingesetzt !"},
        // Code-page bytes as before.
        {"group A Normal A\n", "Gr\x81\xE1\x65",
         "    MsgName      B\x9AR\x80\r\n    MsgInfo      Gr\x81\xE1\x65\r\n", ""},
    };
    for (const auto& c : cases) {
        Fixture fixture(c.config, "echoarea B\u00dcR\u00c7 D:\\MSG\\B\n");
        AreaLine area;
        area.tag = "B\u00dcR\u00c7";
        area.groupLetter = 'A';
        area.description = c.description;
        ConvertArea(area, fixture.tosser, fixture.conversion, fixture.out, fixture.outcome);
        std::string lines;
        std::istringstream in(fixture.out);
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("    MsgName", 0) == 0 || line.rfind("    MsgInfo", 0) == 0)
                lines += line + "\n";
        }
        EXPECT_EQ(lines, c.lines) << c.description;
        std::string warnings;
        for (const Warning& warning : fixture.outcome.warnings)
            warnings += warning.text;
        EXPECT_EQ(warnings, c.warnings) << c.description;
    }
}

}  // namespace
}  // namespace tarnvex
