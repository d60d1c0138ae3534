#include "common/text.h"

#include <limits>

namespace tarnvex {

void StripNewline(std::string& line) {
    const std::size_t lf = line.find('\n');
    if (lf != std::string::npos) line.resize(lf);
}

bool TakeWord(WordCursor& cursor, std::string_view separators, std::string_view& word) {
    const std::size_t start = cursor.text.find_first_not_of(separators, cursor.position);
    if (start == std::string_view::npos) {
        cursor.position = cursor.text.size();
        return false;
    }
    std::size_t end = cursor.text.find_first_of(separators, start);
    if (end == std::string_view::npos) {
        end = cursor.text.size();
        cursor.position = end;
    } else {
        cursor.position = end + 1;
    }
    word = cursor.text.substr(start, end - start);
    return true;
}

bool TakeToken(WordCursor& cursor, std::string_view& token) {
    return TakeWord(cursor, " ", token);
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

void UnderscoresToSpaces(std::string& text) {
    for (char& c : text) {
        if (c == '_') c = ' ';
    }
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
