#include "common/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnvex {
namespace {

// Collects words until TakeToken returns false, which it does once nothing but spaces is left. The
// words are copied into strings, so the list does not depend on the views.
std::vector<std::string> Tokens(std::string_view line) {
    WordCursor cursor{line};
    std::vector<std::string> tokens;
    std::string_view token;
    while (TakeToken(cursor, token))
        tokens.emplace_back(token);
    return tokens;
}

TEST(TokensTest, SplitAtRunsOfSpacesOnly) {
    using List = std::vector<std::string>;
    EXPECT_EQ(Tokens(""), List{});
    EXPECT_EQ(Tokens("    "), List{});
    EXPECT_EQ(Tokens("  key   value  "), (List{"key", "value"}));
    EXPECT_EQ(Tokens("key\tvalue x"), (List{"key\tvalue", "x"}));
    // The lengths keep the NUL inside the strings. Like the tab above, it is an ordinary character
    // of the word and does not separate.
    EXPECT_EQ(Tokens(std::string("a\0b c", 5)), (List{std::string("a\0b", 3), "c"}));
}

TEST(TokensTest, RestStartsBehindTheOneSeparatorThatEndedTheWord) {
    WordCursor cursor{"name  Die   Box  "};
    std::string_view word;
    ASSERT_TRUE(TakeToken(cursor, word));
    ASSERT_TRUE(TakeToken(cursor, word));
    EXPECT_EQ(word, "Die");
    // Three spaces follow "Die": the first ended the word and is consumed, the other two belong to
    // the rest, as do the spaces at the end.
    EXPECT_EQ(Rest(cursor), "  Box  ");
}

TEST(TokensTest, OtherSeparatorSetsAreConsumedTheSameWay) {
    WordCursor cursor{"A\"Text\" more"};
    std::string_view word;
    // The quote that ends "A" is consumed, so the next call begins right at "Text". That call
    // stops only at a quote, so a space inside the quotes would not end the word.
    ASSERT_TRUE(TakeWord(cursor, " \"^", word));
    EXPECT_EQ(word, "A");
    ASSERT_TRUE(TakeWord(cursor, "\"", word));
    EXPECT_EQ(word, "Text");
    EXPECT_EQ(Rest(cursor), " more");
}

TEST(CaseTest, FoldsOnlyAsciiLetters) {
    EXPECT_TRUE(EqualsNoCase("EchoArea", "ECHOAREA"));
    EXPECT_FALSE(EqualsNoCase("echoarea", "echoare"));
    EXPECT_FALSE(EqualsNoCase("\x84", "\x8e"));  // code-page umlauts stay as they are
    // These two lie 32 apart, just like a letter and its capital, so a fold that ignored that bit
    // without checking for a letter would take them as equal.
    EXPECT_FALSE(EqualsNoCase("[", "{"));
    EXPECT_TRUE(StartsWithNoCase("r/oN", "R/O"));
    EXPECT_FALSE(StartsWithNoCase("r/", "r/o"));
    // Eight bytes at a time, then the rest: every byte from 0 to 0xFF against its upper case.
    std::string all;
    std::string upper;
    for (int c = 0; c < 256; ++c) {
        all += static_cast<char>(c);
        upper += c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : static_cast<char>(c);
    }
    // Eleven bytes make one block of eight and a rest of three. Moving the window by one each time
    // brings a value such as 'a' through both.
    for (std::size_t from = 0; from + 11 <= all.size(); ++from) {
        const std::string_view a = std::string_view(all).substr(from, 11);
        const std::string_view b = std::string_view(upper).substr(from, 11);
        EXPECT_TRUE(EqualsNoCase(a, b)) << from;
        EXPECT_EQ(NoCaseHash(a), NoCaseHash(b)) << from;
        // The window one further on holds different characters, not just a different case. At the
        // last start, 245, substr can give only 10 bytes, so there the lengths differ as well.
        EXPECT_EQ(EqualsNoCase(a, std::string_view(all).substr(from + 1, 11)), false) << from;
    }
    // Again 32 apart, but above ASCII, and at index 9, so the difference lies behind the first
    // eight bytes.
    EXPECT_FALSE(EqualsNoCase("ECHOAREA.\xc4", "echoarea.\xe4"));
    // Every length, as short texts and the last bytes of long ones are read otherwise: what follows
    // a prefix never counts, and one byte changed anywhere within it always does.
    const std::string mixed = "Fido.Ger.Technik.Linux";
    for (std::size_t size = 0; size <= 20; ++size) {
        const std::string prefix = mixed.substr(0, size);
        std::string text = prefix + "xyz";
        UpperCaseAscii(text);
        EXPECT_TRUE(StartsWithNoCase(text, prefix)) << size;
        EXPECT_EQ(NoCaseHash(text.substr(0, size)), NoCaseHash(prefix)) << size;
        for (std::size_t at = 0; at < size; ++at) {
            std::string changed = text;
            // Flipping the lowest bit gives a different character, 'F' becoming 'G' and '.'
            // becoming '/'. It can't produce the other case of the same letter, which would be 32
            // away and rightly count as equal.
            changed[at] = static_cast<char>(changed[at] ^ 0x01);
            EXPECT_FALSE(StartsWithNoCase(changed, prefix)) << size << " " << at;
            EXPECT_FALSE(EqualsNoCase(changed.substr(0, size), prefix)) << size << " " << at;
        }
    }
    std::string text = "demo.t\xe4lk-1";
    UpperCaseAscii(text);
    EXPECT_EQ(text, "DEMO.T\xe4LK-1");
}

// Leading blanks and one sign are accepted, then digits up to the first other character; without a
// digit right there the result is 0, as for "- 1". Values beyond 32 bits stop at the nearer limit,
// so 2147483648 gives 2147483647 and does not wrap to a negative number.
TEST(ParseDecimalTest, ReadsLikeAtoiAndSaturates) {
    const struct {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"3", 3},
        {"4x", 4},
        {"x", 0},
        {"", 0},
        {"-2", -2},
        {"+7", 7},
        {" \t12", 12},
        {"- 1", 0},
        {"007", 7},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"99999999999999999999", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"-99999999999", -2147483647 - 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseDecimal(c.text), c.value) << c.text;
}

TEST(SlipTest, OneLetterMissingExtraWrongOrTwoNeighboursSwapped) {
    struct Case {
        const char* a;
        const char* b;
        bool oneSlip;
    };
    // A swap counts as one slip only between direct neighbours: "gorup" exchanges r and o, while
    // "grpuo" exchanges o and p across the u. Equal texts are no slip, and neither are texts that
    // differ only in case.
    const Case cases[] = {
        {"echoctl", "echoclt", true},  // neighbours swapped
        {"group", "gruop", true},
        {"override", "overide", true},  // one missing
        {"format", "formt", true},
        {"format", "formats", true},   // one extra, at the end
        {"log", "xlog", true},         // ... at the start
        {"echoctl", "echoctx", true},  // one wrong
        {"PAD", "pad", false},         // case alone is no slip
        {"EchoCtl", "ECHOCLT", true},
        {"group", "group", false},
        {"group", "gorup", true},
        {"group", "grpuo", false},  // swapped, but not neighbours
        {"group", "grou", true},
        {"group", "gro", false},  // two missing
        {"group", "groupsx", false},
        {"ab", "ba", true},
        {"a", "", true},
        {"", "", false},
        {"zebcfg", "zebcgf", true},
        {"zebcfg", "zecbgf", false},     // two swaps
        {"\x84\x61", "\x8E\x61", true},  // bytes above ASCII are never folded
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OneSlipApart(c.a, c.b), c.oneSlip) << c.a << " " << c.b;
        // Asked the other way round too, because a letter missing from one text is an extra one in
        // the other, and the answer must be the same.
        EXPECT_EQ(OneSlipApart(c.b, c.a), c.oneSlip) << c.b << " " << c.a;
    }
}

TEST(StripNewlineTest, CutsAtTheFirstLineFeed) {
    std::string line = "abc\ndef\n";
    StripNewline(line);
    // The line feed inside the text counts, not the one at its end, so "def" is dropped as well.
    EXPECT_EQ(line, "abc");
    line = "no line feed";
    StripNewline(line);
    EXPECT_EQ(line, "no line feed");
}

// Values are set in as they stand, a "{}" in a value included; a hole without a value stays.
TEST(FilledTest, HolesTakeTheValuesInOrder) {
    EXPECT_EQ(Filled("format {} unbekannt !", {"max9"}), "format max9 unbekannt !");
    EXPECT_EQ(Filled("{}{} - {}", {"A", "B", "C"}), "AB - C");
    EXPECT_EQ(Filled("Area {} doppelt", {"{}"}), "Area {} doppelt");
    EXPECT_EQ(Filled("ECHOAREA {} - Typ {}", {"X"}), "ECHOAREA X - Typ {}");
    // The opposite of the row above: a value that finds no hole is left out, and the text stays as
    // it was.
    EXPECT_EQ(Filled("ohne", {"zu viel"}), "ohne");
}

// Every byte: below the space and DEL are control characters, the tab among them; the bytes
// from 0x80 on, which a signed char holds as negative, are none.
TEST(ControlByteTest, BelowTheSpaceAndDel) {
    for (int c = 0; c < 256; ++c)
        EXPECT_EQ(IsControlByte(static_cast<char>(c)), c < 0x20 || c == 0x7f) << c;
    static_assert(IsControlByte('\t') && !IsControlByte(' '), "usable in a constant");
}

}  // namespace
}  // namespace tarnvex
