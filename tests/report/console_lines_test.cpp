/*
 * Pins the exact German wording of the console's summary lines: why areas were left out, the
 * warning when one reason takes more than half of them, areas without a group, counted warnings,
 * and added and removed areas. Each test fills the counts or warnings by hand, mostly reads its
 * settings from a short configuration text, and compares whole strings. The file names in that
 * text come back in the expected lines.
 */
#include "report/console_lines.h"

#include <gtest/gtest.h>

#include <string>

#include "config/configuration_text.h"

namespace tarnvex {
namespace {

// Builds counts that add up: areasRead is the converted areas plus those left out, so Counts(2,
// {{NotInTosser, 31}}) has 33 read.
RunCounts Counts(std::int64_t converted,
                 std::initializer_list<std::pair<LeftOut, std::int64_t>> leftOut) {
    RunCounts counts;
    counts.areasRead = converted;
    // Converted areas are kept in the same array, under the reason None.
    counts.areasLeftOut[static_cast<std::size_t>(LeftOut::None)] = converted;
    for (const auto& [reason, areas] : leftOut) {
        // Set, not added to, while areasRead grows each time: name a reason only once, or the sums
        // no longer agree.
        counts.areasLeftOut[static_cast<std::size_t>(reason)] = areas;
        counts.areasRead += areas;
    }
    return counts;
}

TEST(ConsoleLinesTest, LeftOutReasonsWithCountsInOneLine) {
    const Settings settings =
        ReadConfigurationText("squishcfg TOSS.CFG\nzebcfg AREAS.LST\n").settings;
    // Nothing is left out here but blocks, so the line must speak of blocks alone and not claim
    // that the list is empty.
    RunCounts withSiltBlocks = Counts(2, {});
    withSiltBlocks.blocksLeftOut = 3;
    // An empty list gets a sentence of its own. Otherwise the total comes first and is the sum of
    // the reasons, 31 + 6 = 37, and a single area takes the singular.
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
    // The largest single reason is held against all areas read: 31 of 33 is more than half, while
    // 2 of 4 is exactly half and gives no warning. With no areas at all there is nothing to warn
    // of.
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
            // The text after << is evaluated only when the check fails, and then there is a
            // warning to read it from.
            EXPECT_FALSE(warning) << warning->text;
        } else {
            // ASSERT, not EXPECT: the next line reads through the optional, so the test has to
            // stop here if it is empty.
            ASSERT_TRUE(warning) << c.text;
            EXPECT_EQ(warning->text, c.text);
        }
    }
}

TEST(ConsoleLinesTest, AreasWithoutGroupNameTheFirstAndWhatItLacks) {
    // Without a group word the line names the letter, here C.
    AreaWithoutGroup letter{"PASCAL", "", 'C', LeftOut::NoGroupRule, "ZEBVERW.CFG", 12};
    EXPECT_EQ(AreasWithoutGroupWarning(6, letter, Language::Deutsch).text,
              "6 Bereiche ohne Gruppe ausgelassen, zuerst PASCAL (ZEBVERW.CFG Zeile 12): keine "
              "group-Zeile fuer C !");
    // With a group word the line names the word, Linux, and not the letter L. One area also takes
    // the singular.
    AreaWithoutGroup word{"LINUX.GER", "Linux", 'L', LeftOut::NoGroupRule, "areas", 3};
    EXPECT_EQ(AreasWithoutGroupWarning(1, word, Language::Deutsch).text,
              "1 Bereich ohne Gruppe ausgelassen, zuerst LINUX.GER (areas Zeile 3): keine "
              "group-Zeile fuer Linux !");
    // Neither word nor letter: the area has no group at all, and the line says that the -g is
    // lacking.
    AreaWithoutGroup none{"ALT.TEST", "", '\0', LeftOut::NoGroup, "areas", 8};
    EXPECT_EQ(AreasWithoutGroupWarning(2, none, Language::Deutsch).text,
              "2 Bereiche ohne Gruppe ausgelassen, zuerst ALT.TEST (areas Zeile 8): ohne -g !");
    // The same reason as above, but the list comes from Squish, so the line speaks of an areagroup
    // line instead of -g.
    AreaWithoutGroup squish{
        "FSX_GEN", "", '\0', LeftOut::NoGroup, "SQUISH.CFG", 6, AreaListSource::Squish};
    EXPECT_EQ(AreasWithoutGroupWarning(4, squish, Language::Deutsch).text,
              "4 Bereiche ohne Gruppe ausgelassen, zuerst FSX_GEN (SQUISH.CFG Zeile 6): keine "
              "areagroup-Zeile passt !");
}

// SQUISH.CFG's own list has no -g to lack.
TEST(ConsoleLinesTest, AreasOfSquishListWithoutGroupLackAGroup) {
    const Settings settings =
        ReadConfigurationText("squishcfg TOSS.CFG\narealist squish\n").settings;
    // Passthru is given second but stands first in the line: the counts are stored by reason, so
    // the order of this list is lost.
    const RunCounts counts = Counts(0, {{LeftOut::NoGroup, 3}, {LeftOut::Passthru, 1}});
    EXPECT_EQ(LeftOutReasonsLine(counts, settings),
              "4 Bereiche ausgelassen: Passthru 1, ohne Gruppe 3");
    EXPECT_EQ(MostAreasLeftOutWarning(counts, settings)->text,
              "3 von 4 Bereichen ausgelassen: ohne Gruppe !");
    // With `arealist squish` the list named as empty is the squishcfg file, not a zebcfg one.
    EXPECT_EQ(LeftOutReasonsLine(Counts(0, {}), settings), "keine Bereiche in TOSS.CFG");
}

TEST(ConsoleLinesTest, CountedAreaWarningsOneLinePerKindWithTheFirstArea) {
    const auto about = [](WarningKind kind, const char* tag, const char* block) {
        Warning warning(kind, "ECHOAREA ...", tag);
        warning.block = block;
        return warning;
    };
    CountedAreaWarnings counted;
    // Count returns false for a kind it does not gather; these two add nothing to the three lines
    // expected below.
    EXPECT_FALSE(counted.Count(about(WarningKind::NgCannotSay, "A", "F1")));
    EXPECT_FALSE(counted.Count(about(WarningKind::AreaWithoutDescription, "A", "F1")));
    EXPECT_TRUE(counted.Count(about(WarningKind::NgTextWithNul, "NUL.GER", "F7")));
    // Three areas of one kind become one line with the number and the first tag, FIDO.GER.X; the
    // other tags do not appear.
    for (const char* tag : {"FIDO.GER.X", "FIDO.GER.Y", "FIDO.GER.Z"})
        EXPECT_TRUE(counted.Count(about(WarningKind::NgOtherAddress, tag, "F0001")));
    for (const char* tag : {"FSX_GEN", "FSX_BBS"}) {
        Warning warning = about(WarningKind::TosserAreaWithoutDescription, tag, "F1");
        // With a file and line set, the summary gives that place, "SQUISH.CFG Zeile 6", where the
        // kinds above give the block, "Area F7".
        warning.file = "SQUISH.CFG";
        warning.line = 6;
        EXPECT_TRUE(counted.Count(warning));
    }
    const std::vector<Warning> lines = counted.Lines(Language::Deutsch);
    // Stops the test before the indexes below could reach past the end.
    ASSERT_EQ(lines.size(), 3U);
    // The NUL warning was counted first but comes second, so the lines do not follow the order of
    // counting.
    EXPECT_EQ(lines[0].what, WarningKind::NgOtherAddress);
    EXPECT_EQ(lines[0].text,
              "3 Bereiche mit anderer Adresse als der ersten, zuerst FIDO.GER.X (Area F0001) - NG "
              "nimmt fuer jeden Bereich die erste !");
    EXPECT_EQ(lines[1].text,
              "1 Bereich mit NUL in einem Text, zuerst NUL.GER (Area F7) - ? eingesetzt, NG "
              "haette den Text dort beendet !");
    EXPECT_EQ(lines[2].text,
              "2 Bereiche ohne Beschreibung, zuerst FSX_GEN (SQUISH.CFG Zeile 6) - Platzhalter "
              "eingesetzt !");
    // Nothing counted gives no lines, not lines with a zero.
    EXPECT_TRUE(CountedAreaWarnings().Lines(Language::Deutsch).empty());
}

// Quiet, a night that added 23 areas and removed one lists the first twenty, wrapped, and counts
// the rest.
TEST(ConsoleLinesTest, AddedAndRemovedTagsWrappedAndCounted) {
    const Settings settings = ReadConfigurationText("zebcfg AREAS.LST\n").settings;
    std::vector<AreaChange> changes;
    ChangeCounts counts;
    // The kind keeps its default here, which the expected lines take as added. The counts are kept
    // by hand beside the list, because the function gets both.
    for (int i = 1; i <= 23; ++i) {
        AreaChange& change = changes.emplace_back();
        change.tag = "AREA" + std::to_string(i) + ".GER";
        ++counts.added;
    }
    AreaChange& removed = changes.emplace_back();
    removed.kind = ChangeKind::Removed;
    removed.tag = "OLD.GER";
    removed.reason = LeftOut::Passthru;
    ++counts.removed;
    // A changed area must leave no trace in these lines, which are for added and removed ones.
    AreaChange& changed = changes.emplace_back();
    changed.kind = ChangeKind::Changed;
    ++counts.changed;
    // 23 added less the 20 listed leaves "3 weitere". Lines break between tags: the first has 75
    // characters and a sixth tag would make 85, while the third reaches 78.
    EXPECT_EQ(AddedAndRemovedLines(changes, counts, settings),
              "TARNVEX: 23 Bereiche neu: AREA1.GER AREA2.GER AREA3.GER AREA4.GER AREA5.GER\n"
              "  AREA6.GER AREA7.GER AREA8.GER AREA9.GER AREA10.GER AREA11.GER AREA12.GER\n"
              "  AREA13.GER AREA14.GER AREA15.GER AREA16.GER AREA17.GER AREA18.GER AREA19.GER\n"
              "  AREA20.GER und 3 weitere\n"
              "TARNVEX: 1 Bereich entfernt: OLD.GER (Passthru)\n");
    // The list still holds its entries, so this shows that the counts decide whether a line is
    // written.
    counts.added = 0;
    counts.removed = 0;
    EXPECT_EQ(AddedAndRemovedLines(changes, counts, settings), "");

    counts.removed = 3;
    counts.oldAreas = 10;
    counts.oldBlocks = 14;
    counts.removedBlocks = 5;
    // The reasons add up to the removed areas, 1 + 2 = 3. None stands for an area that was not
    // left out but is no longer in the list, hence "nicht in AREAS.LST 2".
    counts.removedFor[static_cast<std::size_t>(LeftOut::Passthru)] = 1;
    counts.removedFor[static_cast<std::size_t>(LeftOut::None)] = 2;
    EXPECT_EQ(RemovedReasonsLine(counts, settings),
              "5 von 14 Bloecken entfernt (3 von 10 Bereichen: Passthru 1, nicht in AREAS.LST 2)");
    // A lost group line takes blocks and no area.
    counts = ChangeCounts{};
    counts.oldAreas = 1;
    counts.oldBlocks = 2;
    counts.removedBlocks = 1;
    EXPECT_EQ(RemovedReasonsLine(counts, settings), "1 von 2 Bloecken entfernt (0 von 1 Bereich)");
}

}  // namespace
}  // namespace tarnvex
