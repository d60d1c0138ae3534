/*
 * Fills in areas through an AreaCompletion built from areagroup rules and echolists, all read from
 * text, and compares each result with one string. The rules supply a missing group letter and
 * group, the lists a missing description. Rules count in configuration order and lists in the
 * order they were added, so the order of the set-up lines is part of what is tested.
 */
#include "areas/area_completion.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "config/configuration_text.h"

namespace tarnvex {
namespace {

Echolist ReadList(const std::string& text) {
    std::istringstream stream(text);
    return ReadEcholist(stream).value;
}

// "letter/group description" after the completion, '-' for a missing letter.
std::string Completed(const AreaCompletion& completion, const char* tag, char letter,
                      const char* group, const char* description) {
    AreaLine area;
    area.tag = tag;
    area.groupLetter = letter;
    area.group = group;
    area.description = description;
    completion.Complete(area);
    return std::string(1, area.groupLetter == 0 ? '-' : area.groupLetter) + "/" +
           std::string(area.group) + " " + std::string(area.description);
}

TEST(AreaCompletionTest, GroupsAndDescriptionsTheEntryLacks) {
    // FIDO.GER.TEST fits F and also g, and F wins because it comes first. OTHER fits no earlier
    // pattern and ends at the * of L.
    const Configuration configuration = ReadConfigurationText(
        "areagroup F FIDO.GER.TEST FSX_*\n"
        "areagroup g fido.*\n"
        "areagroup L LOCAL.CHAT *\n");
    AreaCompletion completion(configuration.areaGroups, true);
    // FIDO.GER stands in both lists and the list added first counts: "deutsch", with the leading
    // "Fido: " dropped. LOCAL.CHAT is missing from the first, so the second supplies it.
    completion.AddEcholist(ReadList("FIDO.GER Fido: deutsch\nFSX_GEN General\n"));
    completion.AddEcholist(ReadList("fido.ger Later list\nLOCAL.CHAT Plaudern\n"));
    const struct {
        const char* tag;
        char letter;
        const char* group;
        const char* description;
        const char* completed;
    } cases[] = {
        // The first line with a matching pattern, whatever its patterns' order.
        {"FSX_GEN", 0, "", "", "F/F General"},
        {"FIDO.GER", 0, "", "", "g/g deutsch"},
        {"FIDO.GER.TEST", 0, "", "", "F/F "},
        {"LOCAL.CHAT", 0, "", "", "L/L Plaudern"},
        {"OTHER", 0, "", "", "L/L "},
        // The entry's own group and description always win.
        {"FSX_GEN", 'X', "", "Own", "X/ Own"},
        {"FSX_GEN", 'X', "Xgroup", "", "X/Xgroup General"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Completed(completion, c.tag, c.letter, c.group, c.description), c.completed)
            << c.tag;
    }
    // Without rules and lists nothing changes.
    const AreaCompletion none({}, false);
    EXPECT_EQ(Completed(none, "FSX_GEN", 0, "", ""), "-/ ");
}

}  // namespace
}  // namespace tarnvex
