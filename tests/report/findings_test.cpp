/*
 * Checks that both helpers return zero-based positions, in order, of the entries that nothing
 * matched.
 */
#include "report/findings.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarnvex {
namespace {

TEST(LogFindingsTest, RulesWithoutAreaAndUnusedEntries) {
    LetterSet letters;
    AddLetter(letters, 'f');
    AddLetter(letters, 'N');
    // Letters match in either case, so only 'x' and 'X' remain, each reported by itself.
    EXPECT_EQ(RulesWithoutArea({'F', 'x', 'n', 'X', 'f'}, letters),
              (std::vector<std::size_t>{1, 3}));
    EXPECT_EQ(Unused({1, 0, 1, 0}), (std::vector<std::size_t>{1, 3}));
}

}  // namespace
}  // namespace tarnvex
