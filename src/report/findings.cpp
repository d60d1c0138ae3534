/*
 * Reports by position what a run left unmatched; positions come back in ascending order, so the
 * caller can index its own list with them.
 */
#include "report/findings.h"

#include "common/text.h"

namespace tarnvex {

std::vector<std::size_t> RulesWithoutArea(const std::vector<char>& ruleLetters,
                                          const LetterSet& areaLetters) {
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < ruleLetters.size(); ++i) {
        // Upper-cased as AddLetter stores them; the cast keeps a negative char from becoming a
        // huge index.
        if (!areaLetters.test(static_cast<unsigned char>(ToUpperAscii(ruleLetters[i])))) {
            positions.push_back(i);
        }
    }
    return positions;
}

std::vector<std::size_t> Unused(const UseMarks& used) {
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < used.size(); ++i) {
        if (used[i] == 0) positions.push_back(i);
    }
    return positions;
}

}  // namespace tarnvex
