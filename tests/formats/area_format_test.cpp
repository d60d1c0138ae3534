#include "formats/area_format.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace tarnvex {
namespace {

TEST(FindAreaFormatTest, ByNameWithoutCase) {
    EXPECT_EQ(FindAreaFormat("max2"), &kMaximus2Format);
    EXPECT_EQ(FindAreaFormat("MAX3"), &kMaximus3Format);
    EXPECT_EQ(FindAreaFormat("max4"), nullptr);
    EXPECT_EQ(FindAreaFormat(""), nullptr);
}

TEST(HoldsAreaBlocksTest, ABlockKeywordOfEitherFormatAtALineStart) {
    const struct {
        const char* text;
        bool holds;
    } cases[] = {
        {"", false},
        {"%\r\n%CREATED BY TARNVEX\r\n%\r\n", false},
        {"%\r\nAREA F001\r\n    MsgAccess    Normal\r\n", true},
        {"%\nMsgArea F1\n", true},
        {"AREA F001", true},  // the last line without its line end
        // As Maximus reads a hand-kept file: any case, indented, a tab behind the keyword.
        {"Area F001\r\n", true},
        {"msgarea F001\r\n", true},
        {"  AREA F001\r\n", true},
        {"\tMsgArea F1\r\n", true},
        {"AREA\tF001\r\n", true},
        // A keyword without its name, run into a word, in a comment, or an End line: no block.
        {"AREA\r\nAREA \r\nAREAF\r\nMsgAreas F1\r\n% AREA F001\r\n; Area F001\r\n", false},
        {"End Area\r\nEnd MsgArea\r\n", false},
    };
    for (const auto& c : cases) {
        std::istringstream stream(c.text);
        EXPECT_EQ(HoldsAreaBlocks(stream), c.holds) << c.text;
    }
}

// Every split of the file into two pieces finds what the whole finds.
TEST(NgTableScanTest, HeaderLinesAnywhereInAnyPieces) {
    const struct {
        const char* text;
        const char* found;
    } cases[] = {
        {"", ""},
        {"%\r\nAREA F001\r\n    MsgInfo [GER] Fido\r\nEnd Area\r\n", ""},
        {"%\r\nAREA F001\r\nEnd Area\r\n[[area]]\r\nname = \"F1\"\r\n", "[[area]]"},
        {"[[division]]\nkey = \"fido\"\n", "[[division]]"},
        {"x\n \t[[ area ]]  # vom Editor\n", " \t[[ area ]]  # vom Editor"},
        {"x\n[[area]]", "[[area]]"},  // without a line end
        // No table of NG's: another name, a value, a comment, one bracket, text before it.
        {"[[areas]]\n[area]\nx = [[1]]\n# [[area]]\n;[[area]]\n[[area]] x\n[[area\n", ""},
    };
    for (const auto& c : cases) {
        const std::string_view text = c.text;
        for (std::size_t split = 0; split <= text.size(); ++split) {
            NgTableScan scan;
            scan.Add(text.substr(0, split));
            scan.Add(text.substr(split));
            EXPECT_EQ(scan.Finish(), c.found) << c.text << " split at " << split;
        }
    }
}

TEST(MaximusBlockLineTest, TheKeywordAsMaximusReadsIt) {
    const struct {
        const char* text;
        std::int64_t line;
    } cases[] = {
        {"", 0},
        {"[[area]]\nname = \"AREA F1\"\n", 0},
        {"# Kommentar\nAREA F1\n", 2},
        {"%\r\n\r\n  msgarea F1\r\n", 3},
        {"\tArea\r\n", 1},
        {"MSGAREA\tF1", 1},
        {"AREAS = 1\nMsgAreaX F1\nareaF1\n", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MaximusBlockLine(c.text), c.line) << c.text;
}

// What the log, the change report and the duplicate check know of a format agrees with what its
// writer writes: the block opens with its keyword and the name its name rule gives, and a file of
// its blocks holds blocks.
TEST(AreaFormatTest, DescriptionMatchesItsWriter) {
    Configuration configuration;
    configuration.settings.padWidth = -3;
    GroupRule& rule = configuration.groupRules.emplace_back();
    rule.prefix = "F";
    rule.access = "Normal";
    const AddressList addresses = {"2:240/1"};
    AreaBlock block;
    block.prefix = rule.prefix;
    block.number = 12;
    block.padWidth = configuration.settings.padWidth;
    block.tag = "DEMO";
    block.messageBasePath = "D:\\MSGS\\DEMO";
    block.attributes.access = rule.access;
    for (const AreaFormat* format : {&kMaximus2Format, &kMaximus3Format}) {
        const std::unique_ptr<AreaWriter> writer =
            format->makeWriter(configuration, AddressTable(addresses), nullptr);
        std::string header;
        writer->WriteHeader(header);
        std::string written;
        std::vector<Warning> warnings;
        ASSERT_TRUE(writer->WriteBlock(written, block, warnings)) << format->name;
        EXPECT_TRUE(warnings.empty()) << format->name;
        std::string name;
        format->appendName(name, block.prefix, block.number, block.padWidth);
        const std::string opening = "%\r\n" + std::string(format->blockKeyword) + name + "\r\n";
        EXPECT_EQ(written.substr(0, opening.size()), opening) << format->name;
        std::istringstream headerOnly(header);
        EXPECT_FALSE(HoldsAreaBlocks(headerOnly)) << format->name;
        std::istringstream file(header + written);
        EXPECT_TRUE(HoldsAreaBlocks(file)) << format->name;
    }
}

TEST(FindDuplicateNamesTest, NamesOfMoreThanOneRule) {
    using Lines = std::vector<std::int64_t>;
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
        const std::vector<DuplicateNames> found =
            FindDuplicateNames(c.rules, kMaximus2Format, c.padWidth);
        EXPECT_EQ(found, c.found) << c.what;
    }
}

TEST(FindDuplicateNamesTest, RulesThatMayShareNamesBeforeAnyArea) {
    const struct {
        std::vector<std::string_view> prefixes;
        std::vector<bool> may;
    } cases[] = {
        {{"F", "G", "FX"}, {false, false, false}},
        {{"F", "f", "G"}, {true, true, false}},
        {{"F", "F1", "F12", "FX1"}, {true, true, true, false}},
        {{"", "7"}, {true, true}},
        {{"A.1", "A"}, {false, false}},  // a dot begins no number
    };
    for (const auto& c : cases)
        EXPECT_EQ(RulesThatMayShareNames(c.prefixes), c.may) << c.prefixes.size();
}

TEST(FindDuplicateNamesTest, NamesAsTheFormatWritesThem) {
    // Maximus 3 names have no blank for an empty prefix and no padding behind the number.
    const std::vector<NumberedRule> rules = {{"", 2, 1}, {"", 1, 2}};
    EXPECT_EQ(FindDuplicateNames(rules, kMaximus2Format, -3),
              (std::vector<DuplicateNames>{{" 1  ", " 1  ", {1, 2}}}));
    EXPECT_EQ(FindDuplicateNames(rules, kMaximus3Format, -3),
              (std::vector<DuplicateNames>{{"1", "1", {1, 2}}}));
}

TEST(FindDuplicateNamesTest, ManyRulesCostNoMoreThanTheirNames) {
    // A hundred thousand rules whose prefixes begin each other: comparing every pair would take
    // minutes; the line numbers lie beyond 32 bits.
    std::vector<std::string> prefixes;
    std::vector<NumberedRule> rules;
    for (std::int64_t i = 0; i < 100000; ++i)
        prefixes.push_back("P" + std::to_string(i));
    for (std::int64_t i = 0; i < 100000; ++i)
        rules.push_back({prefixes[static_cast<std::size_t>(i)], 20, 3000000000 + i});
    const std::vector<DuplicateNames> found = FindDuplicateNames(rules, kMaximus2Format, 0);
    // "P1" with 11 to 19 writes "P111" to "P119", which "P11" writes with 1 to 9; so for every
    // prefix "PN" and its "PN1" up to "P99991".
    ASSERT_EQ(found.size(), 9999U);
    EXPECT_EQ(found.front(), (DuplicateNames{"P111", "P119", {3000000001, 3000000011}}));
}

}  // namespace
}  // namespace tarnvex
