// What an area list's entry lacks, from the rest of the configuration: its group from the
// `areagroup` lines, its description from the networks' echolists.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "areas/area_list.h"
#include "bbsfiles/echolist.h"
#include "config/rules.h"

namespace tarnvex {

class AreaCompletion {
  public:
    // `areaGroups` must outlive it; `stripColonPrefix` as for the list's own descriptions.
    AreaCompletion(const std::vector<AreaGroupRule>& areaGroups, bool stripColonPrefix);

    // One echolist more, after those added before.
    void AddEcholist(Echolist echolist);

    // An area (its tag upper-cased, as every list leaves it) without a group of its own (no
    // letter, no group word) gets the letter of the first `areagroup` line one of whose patterns
    // matches its tag, as its group word too; an area without a description (an empty one) the
    // first echolist's that has its tag. What none gives stays missing.
    void Complete(AreaLine& area) const;

  private:
    struct Pattern {
        TagPattern pattern;
        std::string_view letter;  // of its line
    };

    std::vector<Pattern> patterns_;  // in file order
    std::vector<Echolist> echolists_;
    bool stripColonPrefix_;
};

}  // namespace tarnvex
