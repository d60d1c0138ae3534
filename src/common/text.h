// Text helpers shared by every reader: words and tokens, ASCII-only case folding, decimal
// conversion.
// Bytes outside A-Z and a-z are never touched and no locale is consulted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tarnvex {

// Cuts the line at its first line feed; a line without one is left as it is.
void StripNewline(std::string& line);

// Walks a line word by word from the left, each word starting where the previous one ended.
struct WordCursor {
    std::string_view text;
    std::size_t position = 0;
};

// Skips separators, then takes the word up to the next separator, which is consumed with it.
// Returns false when only separators (or nothing) remain.
bool TakeWord(WordCursor& cursor, std::string_view separators, std::string_view& word);

// A token: a word separated by runs of the space character only (a tab is part of a token).
bool TakeToken(WordCursor& cursor, std::string_view& token);

// Every word of `text`, as TakeWord takes them one after another.
void SplitWords(std::string_view text, std::string_view separators,
                std::vector<std::string_view>& words);

// `text` without separators at either end.
std::string_view TrimWord(std::string_view text, std::string_view separators);

// The blank and the tab: the separators of the readers that take a tab for a blank.
constexpr std::string_view kBlanks = " \t";
inline bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// A control character of ASCII: below the space, and DEL. What no console line, log line or
// TOML string shows as it stands.
constexpr bool IsControlByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
}

// What is left of the line behind the cursor.
std::string_view Rest(const WordCursor& cursor);

inline char ToUpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}
void UpperCaseAscii(std::string& text);
// A message written whole, its "{}" filled with `values` in order, so that a search for a
// console line finds the place that says it.
std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> values);
// A copy of `text`, upper-cased so.
std::string UpperCased(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);

// Whether `a` and `b`, compared without regard to ASCII case, differ by exactly one slip of the
// finger: a letter missing, extra or wrong, or two neighbouring letters swapped.
bool OneSlipApart(std::string_view a, std::string_view b);

// Whether `word`, the first word of a line that is no key, looks like `key` mistyped: one slip
// apart. A key shorter than kSlipKeyMinimum counts only with two letters swapped, since a letter
// more, less or other turns it into ordinary words ("log" into "dog" or "logs"); and a word must
// begin with a letter and hold no control character, so that ";group" stays a comment and a tab
// keeps its own warning.
constexpr std::size_t kSlipKeyMinimum = 5;
bool LooksMisspelt(std::string_view word, std::string_view key);

// A hash of the text upper-cased, so that texts equal without case hash alike.
std::uint64_t NoCaseHash(std::string_view text);

// Every "_" becomes a space: configuration values cannot hold spaces.
void UnderscoresToSpaces(std::string& text);

// `text` for a message on the console: each tab shown as "<TAB>", since a reader took it for a
// character, and every other control character as "?", so that junk cannot steer a terminal.
void AppendShowingTabs(std::string& out, std::string_view text);

// `text` with every control character (below 32, and 127) as "?": what the console and the log
// show of the data must not steer a terminal. Bytes from 128 up are the code page's text.
void AppendShowingControls(std::string& out, std::string_view text);

// The number in plain decimal, as printf's %d writes it.
void AppendDecimal(std::string& out, std::int64_t number);

// Reads like the C library's atoi: leading white space, an optional sign, then digits up to the
// first non-digit; no digits give 0. Saturates at the bounds of int32 instead of overflowing.
std::int32_t ParseDecimal(std::string_view text);

}  // namespace tarnvex
