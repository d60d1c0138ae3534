/*
 * Fills gaps in an already parsed area from patterns and echolists gathered beforehand. Both are
 * searched in the order they were added and the first hit wins, so the order of AddEcholist calls
 * decides which description an area gets.
 */
#include "areas/area_completion.h"

#include <optional>
#include <utility>

namespace tarnvex {

AreaCompletion::AreaCompletion(const std::vector<AreaGroupRule>& areaGroups, bool stripColonPrefix)
    : stripColonPrefix_(stripColonPrefix) {
    for (const AreaGroupRule& rule : areaGroups) {
        for (const std::string& pattern : rule.patterns)
            patterns_.push_back(Pattern{TagPattern(pattern), rule.letter});
    }
}

void AreaCompletion::AddEcholist(Echolist echolist) {
    echolists_.push_back(std::move(echolist));
}

void AreaCompletion::Complete(AreaLine& area) const {
    // Either a letter or a group word counts as a group, so an area that has one of them keeps it
    // unchanged.
    if (area.groupLetter == 0 && area.group.empty()) {
        for (const Pattern& pattern : patterns_) {
            if (!pattern.pattern.Matches(area.tag)) continue;
            area.group = pattern.letter;
            area.groupLetter = pattern.letter[0];
            break;
        }
    }
    if (!area.description.empty()) return;
    for (const Echolist& echolist : echolists_) {
        const std::optional<std::string_view> description = echolist.Find(area.tag);
        if (!description) continue;
        area.description = *description;
        // An echolist's text is a description like the list's own.
        if (stripColonPrefix_) RemoveColonPrefix(area.description);
        // The first echolist that knows the tag ends the search, even if its text is empty.
        return;
    }
}

}  // namespace tarnvex
