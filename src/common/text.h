// Text helpers shared by every reader: tokens, ASCII-only case folding, decimal conversion.
// Bytes outside A-Z and a-z are never touched and no locale is consulted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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

// What is left of the line behind the cursor.
std::string_view Rest(const WordCursor& cursor);

inline char ToUpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}
void UpperCaseAscii(std::string& text);
bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);

// FNV-1a over the upper-cased bytes, so that texts equal without case hash alike. The steps are
// public for callers that hash all prefixes of one text.
constexpr std::uint64_t kNoCaseHashStart = 14695981039346656037ull;
inline std::uint64_t NoCaseHashAdd(std::uint64_t hash, char c) {
    return (hash ^ static_cast<unsigned char>(ToUpperAscii(c))) * 1099511628211ull;
}

// For hash maps keyed by text compared without case.
struct NoCaseHash {
    std::size_t operator()(std::string_view text) const;
};
struct NoCaseEqual {
    bool operator()(std::string_view a, std::string_view b) const { return EqualsNoCase(a, b); }
};

// Every "_" becomes a space: configuration values cannot hold spaces.
void UnderscoresToSpaces(std::string& text);

// `text` for a message on the console: each tab shown as "<TAB>", since a reader took it for a
// character, and every other control character as "?", so that junk cannot steer a terminal.
void AppendShowingTabs(std::string& out, std::string_view text);

// The number in plain decimal, as printf's %d writes it.
void AppendDecimal(std::string& out, std::int64_t number);

// Reads like the C library's atoi: leading white space, an optional sign, then digits up to the
// first non-digit; no digits give 0. Saturates at the bounds of int32 instead of overflowing.
std::int32_t ParseDecimal(std::string_view text);

}  // namespace tarnvex
