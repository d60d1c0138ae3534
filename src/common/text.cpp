#include "common/text.h"

#include <charconv>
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

// Tokens are taken for every line of every file: worth a loop of its own.
bool TakeToken(WordCursor& cursor, std::string_view& token) {
    return TakeWordIf(cursor, token, [](char c) { return c == ' '; });
}

std::string_view Rest(const WordCursor& cursor) {
    return cursor.text.substr(cursor.position);
}

void UpperCaseAscii(std::string& text) {
    for (char& c : text)
        c = ToUpperAscii(c);
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && StartsWithNoCase(a, b);
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (ToUpperAscii(text[i]) != ToUpperAscii(prefix[i])) return false;
    }
    return true;
}

std::size_t NoCaseHash::operator()(std::string_view text) const {
    std::uint64_t hash = kNoCaseHashStart;
    for (char c : text)
        hash = NoCaseHashAdd(hash, c);
    return static_cast<std::size_t>(hash);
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
