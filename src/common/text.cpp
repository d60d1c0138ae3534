#include "common/text.h"

#include <charconv>
#include <cstring>
#include <iterator>
#include <limits>

namespace tarnvex {

void StripNewline(std::string& line) {
    const std::size_t lf = line.find('\n');
    if (lf != std::string::npos) line.resize(lf);
}

namespace {

// The separator sets hold one to three characters; a plain loop beats a search per byte.
bool IsSeparator(char c, std::string_view separators) {
    for (char separator : separators) {
        if (c == separator) return true;
    }
    return false;
}

template <typename Separator>
bool TakeWordIf(WordCursor& cursor, std::string_view& word, Separator isSeparator) {
    const std::string_view text = cursor.text;
    std::size_t start = cursor.position;
    while (start < text.size() && isSeparator(text[start]))
        ++start;
    if (start >= text.size()) {
        cursor.position = text.size();
        return false;
    }
    std::size_t end = start + 1;
    while (end < text.size() && !isSeparator(text[end]))
        ++end;
    word = text.substr(start, end - start);
    cursor.position = end < text.size() ? end + 1 : end;
    return true;
}

}  // namespace

bool TakeWord(WordCursor& cursor, std::string_view separators, std::string_view& word) {
    return TakeWordIf(cursor, word, [separators](char c) { return IsSeparator(c, separators); });
}

// Tokens are taken for every line of every file: worth a search of its own for the end.
bool TakeToken(WordCursor& cursor, std::string_view& token) {
    const std::string_view text = cursor.text;
    std::size_t start = cursor.position;
    while (start < text.size() && text[start] == ' ')
        ++start;
    if (start >= text.size()) {
        cursor.position = text.size();
        return false;
    }
    const void* space = std::memchr(text.data() + start + 1, ' ', text.size() - start - 1);
    const std::size_t end =
        space == nullptr ? text.size()
                         : static_cast<std::size_t>(static_cast<const char*>(space) - text.data());
    token = text.substr(start, end - start);
    cursor.position = end < text.size() ? end + 1 : end;
    return true;
}

std::string_view Rest(const WordCursor& cursor) {
    return cursor.text.substr(cursor.position);
}

void UpperCaseAscii(std::string& text) {
    for (char& c : text)
        c = ToUpperAscii(c);
}

namespace {

std::uint64_t Load8(const char* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// Up to seven bytes, the rest of the word zero; a loop, since a copy of a length not known in
// advance is a call.
std::uint64_t LoadTail(const char* bytes, std::size_t count) {
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < count; ++i)
        word |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    return word;
}

}  // namespace

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && StartsWithNoCase(a, b);
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    const std::size_t size = prefix.size();
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        if (UpperCaseAscii8(Load8(text.data() + i)) != UpperCaseAscii8(Load8(prefix.data() + i))) {
            return false;
        }
    }
    return i == size || UpperCaseAscii8(LoadTail(text.data() + i, size - i)) ==
                            UpperCaseAscii8(LoadTail(prefix.data() + i, size - i));
}

std::uint64_t NoCaseHash(std::string_view text) {
    constexpr std::uint64_t kMultiplier = 0x9e3779b97f4a7c15ull;
    std::uint64_t hash = text.size() * kMultiplier;
    const std::size_t size = text.size();
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        hash = (hash ^ UpperCaseAscii8(Load8(text.data() + i))) * kMultiplier;
        hash ^= hash >> 32;
    }
    if (i < size) {
        hash = (hash ^ UpperCaseAscii8(LoadTail(text.data() + i, size - i))) * kMultiplier;
    }
    // The low bits pick a table slot: every input bit must reach them.
    hash ^= hash >> 29;
    hash *= 0xbf58476d1ce4e5b9ull;
    return hash ^ (hash >> 32);
}

void AppendShowingTabs(std::string& out, std::string_view text) {
    for (const char c : text) {
        if (c == '\t') {
            out += "<TAB>";
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            out += '?';
        } else {
            out += c;
        }
    }
}

void UnderscoresToSpaces(std::string& text) {
    for (char& c : text) {
        if (c == '_') c = ' ';
    }
}

void AppendDecimal(std::string& out, std::int64_t number) {
    char digits[24];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), number);
    out.append(digits, result.ptr);
}

std::int32_t ParseDecimal(std::string_view text) {
    std::size_t i = 0;
    // The C locale's white space.
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::int64_t limit =
        negative ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                 : std::numeric_limits<std::int32_t>::max();
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > limit) {
            value = limit;
            // Keep consuming digits but the value stays pinned.
        }
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace tarnvex
