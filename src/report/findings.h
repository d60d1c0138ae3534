// What the log finds after the areas: rules that matched nothing and tosser areas the area list
// does not name. Pure functions over what the report marked while the run converted, so that
// they cost nothing per area.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <vector>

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

// Marks of use by position, one byte each: set once per area, so cheaper than a bit.
using UseMarks = std::vector<std::uint8_t>;

// The positions not marked, such as the tosser lines no area looked up.
std::vector<std::size_t> Unused(const UseMarks& used);

}  // namespace tarnvex
