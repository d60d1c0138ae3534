/*
 * Checks how a first configuration is planned from the areas found on a system. TagPrefix cuts the
 * common part off a tag, ChooseAreaGroups spreads the areas over group letters by such prefixes,
 * by zone or as one group, and InitConfigText writes the configuration from a survey. The grouping
 * cases compare the complete result, flattened by Lines; the text cases fill a survey by hand and
 * look for single lines in what comes out.
 */
#include "run/init_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnvex {
namespace {

// The lines as "F FSX_* (3)", one per line.
std::string Lines(const AreaGroups& groups) {
    std::string text;
    for (const AreaGroupLine& line : groups.lines) {
        text += line.letter;
        for (const std::string& pattern : line.patterns)
            text += ' ' + pattern;
        text += " (" + std::to_string(line.areas) + ")\n";
    }
    return text;
}

// The separator, one of "_", "." and "-" here, belongs to the prefix, and the first one ends it:
// ALT-TEST.X gives "ALT-". With nothing in front of it or nothing behind it there is no prefix.
TEST(TagPrefixTest, UpToTheFirstSeparatorWithSomethingBehind) {
    EXPECT_EQ(TagPrefix("FSX_GEN"), "FSX_");
    EXPECT_EQ(TagPrefix("FIDO.GER"), "FIDO.");
    EXPECT_EQ(TagPrefix("ALT-TEST.X"), "ALT-");
    EXPECT_EQ(TagPrefix("SYSOP"), "");
    EXPECT_EQ(TagPrefix("_X"), "");
    EXPECT_EQ(TagPrefix("X_"), "");
}

TEST(ChooseAreaGroupsTest, ByPrefixByZoneOrOneForAll) {
    struct Case {
        const char* name;
        std::vector<InitArea> areas;
        // Group letters that are already in use and must not be given out again.
        std::string taken;
        GroupBasis basis;
        const char* lines;
    };
    // In the first case six of seven areas share a prefix, fsx_mystic counting with FSX_ despite
    // its case, and LOCAL falls to "*"; as A is gone by then, "*" gets B. In the zone case FSX_
    // covers only two of six areas. Zone 21 can still be written as FSX_*, while the tags of zone
    // 2 are listed one by one.
    const Case cases[] = {
        {"shared prefixes hold most, the rest under *",
         {{"FSX_GEN", 21},
          {"FSX_BOT", 21},
          {"fsx_mystic", 21},
          {"AMY_A", 2},
          {"AMY_B", 2},
          {"AMY_C", 2},
          {"LOCAL", 0}},
         "",
         GroupBasis::Prefix,
         "F FSX_* (3)\nA AMY_* (3)\nB * (1)\n"},
        {"a letter in use goes to the next free one",
         {{"FSX_GEN", 21}, {"FSX_BOT", 21}, {"FSX_ART", 21}},
         "F",
         GroupBasis::Prefix,
         "A FSX_* (3)\n"},
        {"prefixes too few: by zone, a prefix of one zone alone as a pattern",
         {{"FIDO.GER", 2},
          {"LINUX.GER", 2},
          {"FSX_GEN", 21},
          {"FSX_BOT", 21},
          {"AMIGA", 2},
          {"PASCAL", 0}},
         "",
         GroupBasis::Zone,
         "F FIDO.GER LINUX.GER AMIGA (3)\nA FSX_* (2)\nB * (1)\n"},
        {"one zone and no shared prefix: one group for all",
         {{"FIDO.GER", 2}, {"LINUX.GER", 2}},
         "",
         GroupBasis::All,
         "E * (2)\n"},
        {"no areas", {}, "", GroupBasis::None, ""},
    };
    for (const Case& c : cases) {
        const AreaGroups groups = ChooseAreaGroups(c.areas, c.taken);
        EXPECT_EQ(groups.basis, c.basis) << c.name;
        EXPECT_EQ(Lines(groups), c.lines) << c.name;
    }
}

TEST(InitConfigTextTest, LongZoneListsSplitBelowTheLineLimit) {
    InitSurvey survey;
    survey.tosser = InitTosser::Squish;
    survey.tosserFile = "SQUISH.CFG";
    // These tags have no separator and so no prefix, which leaves listing them. The 60 AREA tags
    // alone come to 350 characters without spaces, too many for one line of 200.
    for (int i = 0; i < 60; ++i) {
        survey.areas.push_back({"AREA" + std::to_string(i), 2});
        survey.areas.push_back({"ECHO" + std::to_string(i), 1});
    }
    const std::string text = InitConfigText(survey, "\n");
    std::size_t areagroupLines = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end - start);
        EXPECT_LE(line.size(), 200u) << line;
        // Searching backwards from position 0 can only match at the start of the line.
        if (line.rfind("areagroup ", 0) == 0) ++areagroupLines;
        start = end + 1;
    }
    // Two groups on one line each would give two, so more than two proves that a list was split.
    EXPECT_GT(areagroupLines, 2u);
    EXPECT_NE(text.find("group A Normal A\n"), std::string::npos);
    EXPECT_NE(text.find("group E Normal E\n"), std::string::npos);
}

TEST(InitConfigTextTest, WhatIsMissingStandsInTheFile) {
    // Tosser, areas and addresses are left unset. What is missing must appear as a "; FEHLT:"
    // comment in the file, not stop the text from being made.
    InitSurvey survey;
    survey.system = InitSystem::Ng;
    survey.systemFile = "config/maximus.toml";
    survey.ngFolder = ".";
    survey.addressFile = "config/matrix.toml";
    survey.formatName = "maxng";
    // The line end is the caller's choice; the searches below include "\r\n" to check that it is
    // used.
    const std::string text = InitConfigText(survey, "\r\n");
    EXPECT_NE(text.find("; FEHLT: keine Adresse in config/matrix.toml - eine [[address]]-Tabelle "
                        "(zone, net, node, point) eintragen, sonst Fehler 6\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("; FEHLT: kein Tosser"), std::string::npos);
    EXPECT_NE(text.find("\r\nformat maxng\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nmaxdrop 20\r\n"), std::string::npos);
    // Without an area list the word must not occur at all, not even as a key with no value.
    EXPECT_EQ(text.find("arealist"), std::string::npos);
}

}  // namespace
}  // namespace tarnvex
