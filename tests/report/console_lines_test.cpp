#include "report/console_lines.h"

#include <gtest/gtest.h>

#include <string>

#include "config/configuration_text.h"

namespace tarnvex {
namespace {

RunCounts Counts(std::int64_t converted,
                 std::initializer_list<std::pair<LeftOut, std::int64_t>> leftOut) {
    RunCounts counts;
    counts.areasRead = converted;
    counts.areasLeftOut[static_cast<std::size_t>(LeftOut::None)] = converted;
    for (const auto& [reason, areas] : leftOut) {
        counts.areasLeftOut[static_cast<std::size_t>(reason)] = areas;
        counts.areasRead += areas;
    }
    return counts;
}

TEST(ConsoleLinesTest, LeftOutReasonsWithCountsInOneLine) {
    const Settings settings =
        ReadConfigurationText("squishcfg TOSS.CFG\nzebcfg AREAS.LST\n").settings;
    RunCounts withSiltBlocks = Counts(2, {});
    withSiltBlocks.blocksLeftOut = 3;
    const struct {
        RunCounts counts;
        const char* line;
    } cases[] = {
        {Counts(0, {}), "keine Bereiche in AREAS.LST"},
        {Counts(0, {{LeftOut::NotInTosser, 31}, {LeftOut::NoGroupRule, 6}}),
         "37 Bereiche ausgelassen: nicht in TOSS.CFG 31, keine group-Zeile 6"},
        {Counts(5, {{LeftOut::Excluded, 1}}), "1 Bereich ausgelassen: durch override 1"},
        {withSiltBlocks, "3 Bloecke fuer SILT unlesbar"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LeftOutReasonsLine(c.counts, settings), c.line);
    }
}

TEST(ConsoleLinesTest, MostAreasLeftOutOnlyBeyondHalfForOneReason) {
    const Settings settings = ReadConfigurationText("squishcfg TOSS.CFG\n").settings;
    const struct {
        RunCounts counts;
        const char* text;  // nullptr: no warning
    } cases[] = {
        {Counts(2, {{LeftOut::NotInTosser, 31}}),
         "31 von 33 Bereichen ausgelassen: nicht in TOSS.CFG !"},
        {Counts(0, {{LeftOut::NoGroup, 1}}), "1 von 1 Bereich ausgelassen: ohne -g !"},
        // Half is not more than half, nor are two reasons that together pass it.
        {Counts(2, {{LeftOut::Passthru, 2}}), nullptr},
        {Counts(0, {{LeftOut::Passthru, 2}, {LeftOut::NoPath, 2}}), nullptr},
        {Counts(0, {}), nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<Warning> warning = MostAreasLeftOutWarning(c.counts, settings);
        if (c.text == nullptr) {
            EXPECT_FALSE(warning) << warning->text;
        } else {
            ASSERT_TRUE(warning) << c.text;
            EXPECT_EQ(warning->text, c.text);
        }
    }
}

TEST(ConsoleLinesTest, AreasWithoutGroupNameTheFirstAndWhatItLacks) {
    AreaWithoutGroup letter{"PASCAL", "", 'C', LeftOut::NoGroupRule, "ZEBVERW.CFG", 12};
    EXPECT_EQ(AreasWithoutGroupWarning(6, letter).text,
              "6 Bereiche ohne Gruppe ausgelassen, zuerst PASCAL (ZEBVERW.CFG Zeile 12): keine "
              "group-Zeile fuer C !");
    AreaWithoutGroup word{"LINUX.GER", "Linux", 'L', LeftOut::NoGroupRule, "areas", 3};
    EXPECT_EQ(AreasWithoutGroupWarning(1, word).text,
              "1 Bereich ohne Gruppe ausgelassen, zuerst LINUX.GER (areas Zeile 3): keine "
              "group-Zeile fuer Linux !");
    AreaWithoutGroup none{"ALT.TEST", "", '\0', LeftOut::NoGroup, "areas", 8};
    EXPECT_EQ(AreasWithoutGroupWarning(2, none).text,
              "2 Bereiche ohne Gruppe ausgelassen, zuerst ALT.TEST (areas Zeile 8): ohne -g !");
}

}  // namespace
}  // namespace tarnvex
