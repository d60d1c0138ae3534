// What the log reports after the areas: rules that matched nothing, tosser areas the area list
// does not name, tosser lines that a tab spoils, and AREA names written more than once. Pure
// functions over what the run noted while it converted, so that they cost nothing per area.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bbsfiles/system_control.h"
#include "common/text.h"

namespace tarnvex {

// The group letters of the areas read, upper-cased.
using LetterSet = std::bitset<256>;

inline void AddLetter(LetterSet& letters, char letter) {
    letters.set(static_cast<unsigned char>(ToUpperAscii(letter)));
}

// The positions of the rules, given by their letters, whose letter no area has.
std::vector<std::size_t> RulesWithoutArea(const std::vector<char>& ruleLetters,
                                          const LetterSet& areaLetters);

// The positions that are false, such as the tosser lines no area looked up.
std::vector<std::size_t> Unused(const std::vector<bool>& used);

// How a tab in a tosser line changes what the program reads from it. The program takes only
// the space as a separator; a file edited with tabs reads otherwise than its author meant.
enum class TabUse {
    None,     // no tab, not an `echoarea` line, or a tab that changes nothing read
    NoMatch,  // keyword or tag holds a tab: the line matches no area
    Misread,  // the tag matches, but the path or the address holds a tab
};

// `line` without its line end; `addresses` as for the tosser lookup.
TabUse ClassifyTabs(std::string_view line, const AddressList& addresses);

// A group rule as the duplicate check sees it: the names it wrote are its prefix with the
// numbers 1 to `blocks`.
struct NumberedRule {
    std::string_view prefix;
    std::int32_t blocks = 0;
    std::int32_t line = 0;  // in the configuration file
};

// A run of AREA names that more than one rule wrote.
struct DuplicateNames {
    std::string first;
    std::string last;
    std::vector<std::int32_t> lines;  // of the rules that wrote them, ascending
};

bool operator==(const DuplicateNames& a, const DuplicateNames& b);

// AREA names (compared without case) that two or more rules wrote.
// Rules with one prefix share the names from 1 up to the second highest count; a prefix that
// begins another can meet its numbers too ("F" with 11 and "F1" with 1).
std::vector<DuplicateNames> FindDuplicateNames(const std::vector<NumberedRule>& rules,
                                               std::int32_t padWidth);

}  // namespace tarnvex
