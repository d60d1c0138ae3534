#include "common/text.h"

#include <charconv>
#include <cstring>
#include <iterator>
#include <limits>
#include <utility>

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

std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    const std::string_view* value = values.begin();
    for (;;) {
        const std::size_t hole = pattern.find("{}");
        if (hole == std::string_view::npos || value == values.end()) break;
        text += pattern.substr(0, hole);
        text += *value++;
        pattern.remove_prefix(hole + 2);
    }
    text += pattern;
    return text;
}

std::string UpperCased(std::string_view text) {
    std::string upper(text);
    UpperCaseAscii(upper);
    return upper;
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

std::uint64_t Load4(const char* bytes) {
    std::uint32_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// Fewer than eight bytes as one word, its letters upper-cased: the words of two texts of one
// length are equal when the texts are, without case. From four bytes on, two loads that may
// overlap stand for a loop over the bytes.
std::uint64_t ShortWordNoCase(const char* bytes, std::size_t count) {
    if (count >= 4) return UpperCaseAscii8(Load4(bytes) | Load4(bytes + count - 4) << 32);
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < count; ++i)
        word |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    return UpperCaseAscii8(word);
}

// Whether the first `size` bytes of `a` and `b` are the same without case: eight bytes a step,
// the last eight of a longer run in one load that overlaps the step before.
bool SameNoCase(const char* a, const char* b, std::size_t size) {
    if (size < 8) return ShortWordNoCase(a, size) == ShortWordNoCase(b, size);
    const auto same = [](std::uint64_t x, std::uint64_t y) {
        return x == y || UpperCaseAscii8(x) == UpperCaseAscii8(y);
    };
    for (std::size_t i = 0; i + 8 < size; i += 8) {
        if (!same(Load8(a + i), Load8(b + i))) return false;
    }
    return same(Load8(a + size - 8), Load8(b + size - 8));
}

}  // namespace

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && SameNoCase(a.data(), b.data(), a.size());
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && SameNoCase(text.data(), prefix.data(), prefix.size());
}

std::uint64_t NoCaseHash(std::string_view text) {
    constexpr std::uint64_t kMultiplier = 0x9e3779b97f4a7c15ull;
    const char* const data = text.data();
    const std::size_t size = text.size();
    std::uint64_t hash = size * kMultiplier;
    const auto mix = [&hash](std::uint64_t word) {
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 32;
    };
    if (size < 8) {
        mix(ShortWordNoCase(data, size));
    } else {
        for (std::size_t i = 0; i + 8 < size; i += 8)
            mix(UpperCaseAscii8(Load8(data + i)));
        mix(UpperCaseAscii8(Load8(data + size - 8)));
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

void AppendShowingControls(std::string& out, std::string_view text) {
    const std::size_t at = out.size();
    out += text;
    for (std::size_t i = at; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        if (c < 0x20 || c == 0x7f) out[i] = '?';
    }
}

namespace {

enum class Slip { None, Equal, Dropped, Wrong, Swapped };

bool EqualsNoCaseFrom(std::string_view a, std::size_t fromA, std::string_view b,
                      std::size_t fromB) {
    return EqualsNoCase(a.substr(fromA), b.substr(fromB));
}

Slip FindSlip(std::string_view a, std::string_view b) {
    if (a.size() < b.size()) std::swap(a, b);
    if (a.size() - b.size() > 1) return Slip::None;
    std::size_t i = 0;
    while (i < b.size() && ToUpperAscii(a[i]) == ToUpperAscii(b[i]))
        ++i;
    if (a.size() != b.size()) return EqualsNoCaseFrom(a, i + 1, b, i) ? Slip::Dropped : Slip::None;
    if (i == a.size()) return Slip::Equal;
    if (EqualsNoCaseFrom(a, i + 1, b, i + 1)) return Slip::Wrong;
    const bool swapped = i + 1 < a.size() && ToUpperAscii(a[i]) == ToUpperAscii(b[i + 1]) &&
                         ToUpperAscii(a[i + 1]) == ToUpperAscii(b[i]) &&
                         EqualsNoCaseFrom(a, i + 2, b, i + 2);
    return swapped ? Slip::Swapped : Slip::None;
}

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

bool OneSlipApart(std::string_view a, std::string_view b) {
    const Slip slip = FindSlip(a, b);
    return slip != Slip::None && slip != Slip::Equal;
}

bool LooksMisspelt(std::string_view word, std::string_view key) {
    if (word.empty() || !IsAsciiLetter(word[0])) return false;
    for (const char c : word) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    }
    const Slip slip = FindSlip(word, key);
    if (key.size() < kSlipKeyMinimum) return slip == Slip::Swapped;
    return slip != Slip::None && slip != Slip::Equal;
}

void UnderscoresToSpaces(std::string& text) {
    for (char& c : text) {
        if (c == '_') c = ' ';
    }
}

void AppendDecimal(std::string& out, std::int64_t number) {
    char digits[24];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), number);
    // By length: the iterator-pair form goes through a temporary string.
    out.append(digits, static_cast<std::size_t>(result.ptr - digits));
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
