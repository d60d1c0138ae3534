#include "areas/attributes.h"

#include <gtest/gtest.h>

#include "config/configuration_text.h"

#include <sstream>
#include <string>

namespace tarnvex {
namespace {

TEST(FindOverrideTest, PatternIsTheTextBeforeTheFirstStar) {
    const Configuration configuration = ReadConfigurationText(
        "override DE*MO 1\n"
        "override DEMO 2\n"
        "override *X 3\n");
    const OverrideIndex overrides = BuildOverrideIndex(configuration.overrideRules);
    const auto access = [&](const char* tag) {
        const OverrideRule* rule = FindOverride(tag, overrides);
        return rule == nullptr ? std::string("none") : rule->access;
    };
    // The last line comes first; "*X" matches every tag.
    EXPECT_EQ(access("ANY"), "3");
    const Configuration ordered =
        ReadConfigurationText("override *X 3\noverride DE*MO 1\noverride DEMO 2\n");
    const OverrideIndex orderedOverrides = BuildOverrideIndex(ordered.overrideRules);
    const auto first = [&](const char* tag) {
        const OverrideRule* rule = FindOverride(tag, orderedOverrides);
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
        EXPECT_EQ(first(c.tag), c.access) << c.tag;
    const Configuration single = ReadConfigurationText("override DEMO\n");
    EXPECT_EQ(FindOverride("DEM", BuildOverrideIndex(single.overrideRules)), nullptr);
}

}  // namespace
}  // namespace tarnvex
