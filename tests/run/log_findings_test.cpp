/*
 * Feeds small hand-made inputs to functions that find unmatched rules, tabs and repeated names,
 * and compares whole results, order included. The later two tests walk tables, and the streamed
 * text names the failing row.
 */
#include "run/log_findings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnvex {
namespace {

TEST(LogFindingsTest, RulesWithoutAreaAndUnusedEntries) {
    LetterSet letters;
    AddLetter(letters, 'f');
    AddLetter(letters, 'N');
    // Positions count from zero and case is ignored; x and X are both listed, as repeats are not
    // merged.
    EXPECT_EQ(RulesWithoutArea({'F', 'x', 'n', 'X', 'f'}, letters),
              (std::vector<std::size_t>{1, 3}));
    EXPECT_EQ(Unused({true, false, true, false}), (std::vector<std::size_t>{1, 3}));
}

TEST(ClassifyTabsTest, WhatATabChanges) {
    // In an EchoArea line a tab before the path gives NoMatch; one directly behind it gives
    // Misread, even when nothing follows.
    const AddressList addresses{"2:240/1.0", "2:240/2.0"};
    const struct {
        const char* line;
        TabUse use;
    } cases[] = {
        {"EchoArea FOO D:\\FOO -$", TabUse::None},
        {"EchoArea\tFOO\tD:\\FOO\t-$", TabUse::NoMatch},
        {"\tEchoArea FOO D:\\FOO", TabUse::NoMatch},
        {"EchoArea FOO\tD:\\FOO", TabUse::NoMatch},
        {"EchoArea FOO D:\\FOO\t-$", TabUse::Misread},
        {"EchoArea FOO D:\\FOO -p2:240/2.0\t2:240/1", TabUse::Misread},
        {"EchoArea FOO D:\\FOO -$ 2:240/1\t2:240/2", TabUse::None},  // between nodes: harmless
        {"EchoArea FOO D:\\FOO\t", TabUse::Misread},
        {"NetArea\tNETMAIL\tD:\\NET", TabUse::None},
        {"\t", TabUse::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClassifyTabs(c.line, addresses), c.use) << c.line;
    }
}

TEST(FindDuplicateNamesTest, NamesOfMoreThanOneRule) {
    using Lines = std::vector<std::int32_t>;
    // Numbers start at 1, so a count of 0 yields no name. At width 3, F1001 is listed first for
    // the two rules sharing F1, then again with F's number 1001 added. At width -2, A1 with 1
    // gives A11 plus a blank, unlike A's A11, while 10 to 12 meet A's 110 to 112.
    const struct {
        const char* what;
        std::vector<NumberedRule> rules;
        std::int32_t padWidth;
        std::vector<DuplicateNames> found;
    } cases[] = {
        {"distinct prefixes", {{"F", 10, 1}, {"G", 10, 2}, {"FX", 10, 3}}, 3, {}},
        {"one prefix, counted from 1 each",
         {{"F", 10, 30}, {"f", 12, 31}, {"F", 1, 32}, {"F", 0, 33}},
         3,
         {{"F001", "F001", Lines{30, 31, 32}}, {"F002", "F010", Lines{30, 31}}}},
        {"a prefix that begins another",
         {{"F", 20, 5}, {"F1", 3, 6}},
         0,
         {{"F11", "F13", Lines{5, 6}}}},
        {"padded numbers, one name of three rules",
         {{"F", 1002, 5}, {"F1", 3, 6}, {"f1", 1, 7}},
         3,
         {{"F1001", "F1001", Lines{6, 7}},
          {"F1001", "F1001", Lines{5, 6, 7}},
          {"F1002", "F1002", Lines{5, 6}}}},
        {"left-justified numbers meet only where the fill agrees",
         {{"A", 112, 1}, {"A1", 12, 2}},
         -2,
         {{"A110", "A112", Lines{1, 2}}}},
    };
    for (const auto& c : cases) {
        const std::vector<DuplicateNames> found = FindDuplicateNames(c.rules, c.padWidth);
        EXPECT_EQ(found, c.found) << c.what;
    }
}

}  // namespace
}  // namespace tarnvex
