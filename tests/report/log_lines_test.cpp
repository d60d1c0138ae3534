/*
 * Checks the wording of single log lines. Configuration, area and outcome values are built by hand
 * or parsed from short texts held in memory, an append function turns them into one line, and the
 * whole line is compared, so a changed space or bracket fails too. Most tests run a table of cases
 * over shared inputs, which shows what alone decides the wording. One test leaves text aside and
 * checks how outcomes add up to the counts that the end line prints.
 */
#include "report/log_lines.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "bbsfiles/fidoconfig.h"
#include "bbsfiles/tosser.h"
#include "config/configuration_text.h"

namespace tarnvex {
namespace {

// The append functions add to a string they are given; a new empty one for each call keeps the
// text of one case out of the next.
template <typename Append>
std::string Line(Append append) {
    std::string out;
    append(out);
    return out;
}

TEST(LogLinesTest, LeftOutNamesTheReasonAndWhereItStands) {
    const Configuration configuration =
        ReadConfigurationText("zebcfg AREAS.LST\nsquishcfg TOSS.CFG\noverride FOO*\n");
    AreaLine area;
    area.tag = "FOO.BAR";
    area.groupLetter = 'x';
    const struct {
        LeftOut reason;
        const char* text;
    } cases[] = {
        {LeftOut::NotInTosser, "not in TOSS.CFG"},
        {LeftOut::NoPath, "no path in TOSS.CFG line 12"},
        {LeftOut::Passthru, "passthru (-0) in TOSS.CFG line 12"},
        {LeftOut::NoGroupRule, "no group rule for letter x"},
        {LeftOut::Excluded, "excluded by override FOO* (TARNVEX.CFG line 3)"},
        {LeftOut::NoGroup, "no group"},
    };
    std::istringstream stream(std::string(11, '\n') + "echoarea foo.bar D:\\MSG -0\n");
    const TosserIndex tosser = TosserIndex::Read(stream, false, "TOSS.CFG").value;
    for (const auto& c : cases) {
        // Each case gets the same override and the same tosser entry, and only the reason differs.
        // So NotInTosser must leave out the line number although an entry is there, and NoGroup
        // must name neither.
        AreaOutcome outcome;
        outcome.leftOut = c.reason;
        // The outcome holds a pointer into the configuration, which therefore has to outlive it.
        outcome.override = &configuration.overrideRules.front();
        outcome.entry = tosser.Find(area.tag, AddressTable());
        EXPECT_EQ(Line([&](std::string& out) {
                      AppendLeftOutLine(out, configuration.settings, "AREAS.LST", area, 7, outcome);
                  }),
                  std::string("FOO.BAR (AREAS.LST line 7) left out: ") + c.text);
    }
}

TEST(LogLinesTest, LeftOutForTheFidoconfigsReasons) {
    const Configuration configuration = ReadConfigurationText("fidoconfig hpt.cfg\n");
    AreaLine area;
    area.tag = "LINUX.GER";
    area.group = "Linux";
    const FileOpener opener = [](const std::string&) {
        return OpenedFile{std::make_unique<std::istringstream>(
                              "\n\n\nEchoArea linux.ger /m/linux -b Hudson -pass\n"),
                          {}};
    };
    FidoconfigResult read = Fidoconfig::Read("areas", opener, FidoconfigOptions{});
    // A reference into `read`, which must stay alive as long as entries found through it are in
    // use.
    const Fidoconfig& fidoconfig = std::get<Fidoconfig>(read);
    const struct {
        LeftOut reason;
        const char* text;
    } cases[] = {
        {LeftOut::NotInTosser, "not in hpt.cfg"},
        {LeftOut::Passthru, "passthrough in areas line 4"},
        {LeftOut::Jam, "JAM message base, which Maximus cannot read (areas line 4)"},
        {LeftOut::UnknownBase, "message base type Hudson, which is unknown (areas line 4)"},
        {LeftOut::NoGroupRule, "no group rule for group Linux"},
    };
    for (const auto& c : cases) {
        AreaOutcome outcome;
        outcome.leftOut = c.reason;
        outcome.entry = fidoconfig.Find(area.tag, AddressTable());
        EXPECT_EQ(Line([&](std::string& out) {
                      AppendLeftOutLine(out, configuration.settings, "hpt.cfg", area, 2, outcome);
                  }),
                  std::string("LINUX.GER (hpt.cfg line 2) left out: ") + c.text);
    }
}

TEST(LogLinesTest, EndLineCountsAndNeverClaimsBlocksOfAFailedRun) {
    Settings settings;
    RunCounts counts;
    counts.areasRead = 10;
    counts.blocksWritten = 12;
    // One slot per LeftOut value, the first for areas that were not left out: 6 converted and 1 +
    // 1 + 2 = 4 left out make the 10 areas read. The line prints the sum 4 and skips reasons whose
    // slot is 0.
    counts.areasLeftOut = {6, 1, 0, 1, 0, 2};
    const struct {
        int status;
        bool failed;
        std::int64_t blocksLeftOut;
        const char* line;
    } cases[] = {
        {0, false, 0,
         "End, status 0, areas read: 10, blocks written: 12, left out: 4 (1 not in SQUISH.CFG, "
         "1 passthru, 2 excluded by override)"},
        {0, false, 3,
         "End, status 0, areas read: 10, blocks written: 12, left out: 4 (1 not in SQUISH.CFG, "
         "1 passthru, 2 excluded by override), blocks left out: 3 (a value SILT could not read)"},
        {3, true, 0,
         "End, status 3, areas read: 10, ECHOS.CTL not replaced, left out: 4 (1 not in "
         "SQUISH.CFG, 1 passthru, 2 excluded by override)"},
    };
    for (const auto& c : cases) {
        // The other counts stay the same for each case. In the failed one blocksWritten is still
        // 12, yet the line must say that ECHOS.CTL was not replaced instead of naming blocks.
        counts.blocksLeftOut = c.blocksLeftOut;
        EXPECT_EQ(Line([&](std::string& out) {
                      AppendEndLine(out, c.status, c.failed, counts, settings);
                  }),
                  c.line);
    }
    // With nothing left out the bracket with the reasons goes as well, not just its content.
    EXPECT_EQ(Line([&](std::string& out) { AppendEndLine(out, 0, false, RunCounts{}, settings); }),
              "End, status 0, areas read: 0, blocks written: 0, left out: 0");
}

TEST(LogLinesTest, CountsTakeWhatTheOutcomeSays) {
    const GroupRule rule;
    AreaOutcome converted;
    // Two blocks from one area: blocksWritten grows by the number of blocks, areasRead by one per
    // call. The block left out is counted apart and does not make the area a left-out one, so it
    // still lands in the None slot.
    converted.blocks = {{&rule, 1}, {&rule, 2}};
    converted.blocksLeftOut = 1;
    AreaOutcome excluded;
    excluded.leftOut = LeftOut::Excluded;
    RunCounts counts;
    counts.Count(converted);
    counts.Count(excluded);
    EXPECT_EQ(counts.areasRead, 2);
    EXPECT_EQ(counts.blocksWritten, 2);
    EXPECT_EQ(counts.blocksLeftOut, 1);
    EXPECT_EQ(counts.areasLeftOut[static_cast<std::size_t>(LeftOut::None)], 1);
    EXPECT_EQ(counts.areasLeftOut[static_cast<std::size_t>(LeftOut::Excluded)], 1);
}

TEST(LogLinesTest, WarningsErrorsAndBlocks) {
    Warning area(WarningKind::AreaWithoutDescription, "ECHOAREA X hat keine Beschreibung !", "X");
    area.file = "ZEBVERW.CFG";
    area.line = 4;
    GroupRule rule;
    rule.prefix = "F";
    rule.line = 5;
    OverrideRule override;
    override.line = 9;
    // The lines are built while this table is initialised; the loop below only compares them.
    const struct {
        std::string line;
        const char* expected;
    } cases[] = {
        {Line([&](std::string& out) { AppendWarningLine(out, area, Language::Deutsch); }),
         "ZEBVERW.CFG line 4: ECHOAREA X hat keine Beschreibung !"},
        {Line([](std::string& out) {
             // The last argument is the detail that goes in brackets after the message. The next
             // case passes an empty one and must get no empty brackets.
             AppendErrorLine(out, 3, "ECHOCTL kann nicht geschrieben werden!",
                             "ECHOS.CTL: rename: Permission denied");
         }),
         "Error 3: ECHOCTL kann nicht geschrieben werden! (ECHOS.CTL: rename: Permission denied)"},
        {Line([](std::string& out) { AppendErrorLine(out, 7, "Nicht definierbarer Fehler!", ""); }),
         "Error 7: Nicht definierbarer Fehler!"},
        {Line([&](std::string& out) {
             // The block is number 12 under the rule's prefix F. With 3 as the third argument it
             // is padded to F012; the case below passes -3 and gets F12. The keyword, AREA or
             // MsgArea, comes from the format.
             AppendBlockLine(out, kMaximus2Format, 3, "X", {&rule, 12}, &override);
         }),
         "AREA F012 = X, group line 5, override line 9"},
        {Line([&](std::string& out) {
             AppendBlockLine(out, kMaximus3Format, -3, "X", {&rule, 12}, nullptr);
         }),
         "MsgArea F12 = X, group line 5, no override"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.line, c.expected);
    }
}

}  // namespace
}  // namespace tarnvex
