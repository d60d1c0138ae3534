#include "bbsfiles/fidoconfig_keywords.h"

#include <gtest/gtest.h>

namespace tarnvex {
namespace {

TEST(FidoKeywordsTest, KnownWithoutCase) {
    const struct {
        const char* word;
        bool known;
    } cases[] = {
        // The first and the last of the table, and the preprocessor's words.
        {"accessgrp", true},  {"WRITEONLY", true}, {"EchoArea", true}, {"include", true},
        {"ElseIf", true},     {"elif", true},      {"endif", true},    {"EchoAreaDefault", false},
        {"echoareas", false}, {"a", false},        {"zzzz", false},    {"", false},
        {"-g", false},        {"echo area", false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsFidoKeyword(c.word), c.known) << c.word;
}

// The keyword meant keeps the writer's letters around the slip.
TEST(FidoKeywordsTest, TheKeywordMeant) {
    const struct {
        const char* word;
        const char* meant;
    } cases[] = {
        {"EchoAreaDefault", "EchoAreaDefaults"},
        {"EchoAraeDefaults", "EchoAreaDefaults"},
        {"ECHOAREADEFAULTZ", "ECHOAREADEFAULTs"},
        {"LocalAreas", "LocalArea"},
        {"Adress", "Address"},
        {"Gibberish", ""},
        {"-g", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MeantFidoKeyword(c.word).value_or(""), c.meant) << c.word;
}

}  // namespace
}  // namespace tarnvex
