#include "common/codepage.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnvex {
namespace {

struct Converted {
    bool converted;
    std::string text;
    std::size_t missing;
};

Converted Convert(std::string_view text, CodePage page) {
    Converted result{false, "untouched", 0};
    result.converted = ToCodePage(text, page, result.text, result.missing);
    return result;
}

TEST(CodePageTest, Utf8BeyondAsciiBecomesCodePageBytes) {
    struct Case {
        const char* text;
        CodePage page;
        std::string expected;
        std::size_t missing;
    };
    const Case cases[] = {
        // Umlauts and sharp s lie alike in both pages.
        {"\u00e4\u00f6\u00fc\u00c4\u00d6\u00dc\u00df", CodePage::Cp437,
         "\x84\x94\x81\x8E\x99\x9A\xE1", 0},
        {"\u00e4\u00f6\u00fc\u00c4\u00d6\u00dc\u00df", CodePage::Cp850,
         "\x84\x94\x81\x8E\x99\x9A\xE1", 0},
        {"B\u00fccher & Zeitschriften", CodePage::Cp437, "B\x81\x63her & Zeitschriften", 0},
        // Double box lines are in both; a mixed one and the Greek letters only in 437.
        {"\u2554\u2550\u2557", CodePage::Cp437, "\xC9\xCD\xBB", 0},
        {"\u2554\u2550\u2557", CodePage::Cp850, "\xC9\xCD\xBB", 0},
        {"a\u2561b\u03c0", CodePage::Cp437, "a\xB5\x62\xE3", 0},
        {"a\u2561b\u03c0", CodePage::Cp850, "a?b?", 2},
        // The slashed O and the registered sign only in 850.
        {"\u00d8re\u00ae", CodePage::Cp850, "\x9Dre\xA9", 0},
        {"\u00d8re\u00ae", CodePage::Cp437, "?re?", 2},
        // In neither: the euro sign, a character beyond 16 bits, a C1 control.
        {"5 \u20ac", CodePage::Cp437, "5 ?", 1},
        {"\U0001F600!", CodePage::Cp850, "?!", 1},
        {"\xC2\x85", CodePage::Cp437, "?", 1},
    };
    for (const Case& c : cases) {
        const Converted result = Convert(c.text, c.page);
        EXPECT_TRUE(result.converted) << c.text;
        EXPECT_EQ(result.text, c.expected) << c.text;
        EXPECT_EQ(result.missing, c.missing) << c.text;
    }
}

TEST(CodePageTest, AsciiAndTextThatIsNoUtf8StayAsTheyAre) {
    const char* const texts[] = {
        "",
        "Fidonet in Deutschland ~\x7f",
        "Gr\x81\xE1\x65",  // code-page bytes already
        "\xC3",            // a sequence cut short
        "\xC3\xA4\x84",    // valid, then a code-page byte: all of it stays
        "\xC0\xAF",        // overlong forms
        "\xE0\x80\xAF",
        "\xF0\x80\x80\xAF",
        "\xED\xA0\x80",      // a surrogate
        "\xF4\x90\x80\x80",  // past the last character
        "\xF8\x88\x80\x80\x80",
        "\xC3\x28",  // a continuation byte missing
    };
    for (const char* text : texts) {
        for (const CodePage page : {CodePage::Cp437, CodePage::Cp850}) {
            const Converted result = Convert(text, page);
            EXPECT_FALSE(result.converted) << text;
            EXPECT_EQ(result.text, "untouched") << text;
        }
    }
}

}  // namespace
}  // namespace tarnvex
