/*
 * Pins down which override rule a tag finds. Each test reads configuration text, builds an
 * OverrideIndex on its overrideRules and compares the access of the rule that Find returns, so the
 * access values serve as labels for the lines. A pattern counts up to its first star, or whole
 * without one, and matches a tag that begins with that text, ASCII letters in either case. Of the
 * matching lines the last one listed wins.
 */
#include "areas/attributes.h"

#include <gtest/gtest.h>

#include "config/configuration_text.h"

#include <sstream>
#include <string>

namespace tarnvex {
namespace {

TEST(OverrideIndexTest, PatternIsTheTextBeforeTheFirstStar) {
    const Configuration configuration = ReadConfigurationText(
        "override DE*MO 1\n"
        "override DEMO 2\n"
        "override *X 3\n");
    const OverrideIndex overrides(configuration.overrideRules);
    const auto access = [&](const char* tag) {
        const OverrideRule* rule = overrides.Find(tag);
        return rule == nullptr ? std::string("none") : rule->access;
    };
    // The last line wins; "*X" matches every tag.
    EXPECT_EQ(access("ANY"), "3");
    // With the catch-all first, the later lines can win: DEBATE begins with DE but not with DEMO
    // and gets 1, DEMOS begins with both and gets 2, while D and the empty tag fit just the empty
    // text before the star of "*X".
    const Configuration ordered =
        ReadConfigurationText("override *X 3\noverride DE*MO 1\noverride DEMO 2\n");
    const OverrideIndex orderedOverrides(ordered.overrideRules);
    const auto orderedAccess = [&](const char* tag) {
        const OverrideRule* rule = orderedOverrides.Find(tag);
        return rule == nullptr ? std::string("none") : rule->access;
    };
    const struct {
        const char* tag;
        const char* access;
    } cases[] = {
        {"DEMO", "2"}, {"demo.talk", "2"}, {"DEMOS", "2"}, {"DEBATE", "1"},
        {"DEM", "1"},  {"D", "3"},         {"", "3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(orderedAccess(c.tag), c.access) << c.tag;
    const Configuration single = ReadConfigurationText("override DEMO\n");
    // A tag must hold the whole text: DEM is shorter than DEMO, so Find returns null.
    EXPECT_EQ(OverrideIndex(single.overrideRules).Find("DEM"), nullptr);
    const Configuration sameText =
        ReadConfigurationText("override DEMO 1\noverride DEMO* 2\noverride DEMO 3\n");
    EXPECT_EQ(OverrideIndex(sameText.overrideRules).Find("DEMO")->access, "3");
}

TEST(OverrideIndexTest, LongestTextDecidesAmongManyOfOneLength) {
    std::string manyOfOneLength;
    for (int i = 0; i < 100; ++i) {
        manyOfOneLength +=
            "override FIDO." + std::to_string(100 + i) + "* " + std::to_string(i) + "\n";
    }
    // FIDO.1 stands after FIDO.100* to FIDO.199*, so FIDO.150.Y gets "early" although FIDO.150*
    // matches it too.
    const std::string text =
        "override \xe4"
        "BC* 9\n" +
        manyOfOneLength + "override FIDO.1 early\noverride FIDO.150.X* late\n";
    const Configuration configuration = ReadConfigurationText(text);
    const OverrideIndex overrides(configuration.overrideRules);
    const auto access = [&](const char* tag) {
        const OverrideRule* rule = overrides.Find(tag);
        return rule == nullptr ? std::string("none") : rule->access;
    };
    // Bytes above ASCII are compared exactly: \xc4 does not match the pattern's \xe4.
    const struct {
        const char* tag;
        const char* access;
    } cases[] = {
        {"FIDO.150.X", "late"},
        {"fido.150.xy", "late"},
        {"FIDO.150.Y", "early"},
        {"FIDO.250", "none"},
        {"FIDO.1", "early"},
        {"FIDO.2", "none"},
        {"\xe4"
         "BC",
         "9"},
        {"\xc4"
         "BC",
         "none"},
        {"\xe4"
         "bcd",
         "9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(access(c.tag), c.access) << c.tag;
    // A shorter text listed later loses to the longer one.
    const Configuration later = ReadConfigurationText("override FIDO.1 early\n" + manyOfOneLength);
    // FIDO.199* is now the last line that fits, hence 99.
    EXPECT_EQ(OverrideIndex(later.overrideRules).Find("FIDO.199.X")->access, "99");
    EXPECT_EQ(OverrideIndex(later.overrideRules).Find("FIDO.1X")->access, "early");
}

}  // namespace
}  // namespace tarnvex
