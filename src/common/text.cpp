#include "common/text.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <utility>

namespace tarnvex {

void StripNewline(std::string& line) {
    const std::size_t lf = line.find('\n');
    if (lf != std::string::npos) line.resize(lf);
}

namespace {

// The word from `from` on: separators skipped, then up to the next separator. `from` comes back
// behind the word; an empty result means only separators were left.
template <typename IsSeparator>
std::string_view NextWord(std::string_view text, std::size_t& from, IsSeparator isSeparator) {
    std::size_t start = from;
    while (start < text.size() && isSeparator(text[start]))
        ++start;
    std::size_t end = start;
    while (end < text.size() && !isSeparator(text[end]))
        ++end;
    from = end;
    return {text.data() + start, end - start};
}

// The same for a single separator, whose next place one search finds.
inline std::string_view NextWord(std::string_view text, std::size_t& from, char separator) {
    std::size_t start = from;
    while (start < text.size() && text[start] == separator)
        ++start;
    // Without a further separator, find gives npos, which min turns into the end of the text.
    const std::size_t end = std::min(text.find(separator, start), text.size());
    from = end;
    return {text.data() + start, end - start};
}

// Calls `use(separator)` with the set as one character where it is one, else with a test for
// the set.
template <typename Use>
auto WithSeparators(std::string_view separators, Use use) {
    // A single character selects the NextWord overload that searches with find; a set goes through
    // a test per character. Only the exact order of kBlanks takes the IsBlank path: a tab before
    // the blank gives the same words by the general search.
    if (separators.size() == 1) return use(separators[0]);
    if (separators == kBlanks) return use([](char c) { return IsBlank(c); });
    return use([separators](char c) { return separators.find(c) != std::string_view::npos; });
}

template <typename Separator>
bool TakeWordWith(WordCursor& cursor, Separator separator, std::string_view& word) {
    const std::string_view found = NextWord(cursor.text, cursor.position, separator);
    // On failure the caller's word stays as it was, while the cursor already stands at the end of
    // the text.
    if (found.empty()) return false;
    word = found;
    // The separator behind the word goes with it.
    if (cursor.position < cursor.text.size()) ++cursor.position;
    return true;
}

}  // namespace

bool TakeWord(WordCursor& cursor, std::string_view separators, std::string_view& word) {
    return WithSeparators(separators, [&cursor, &word](auto separator) {
        return TakeWordWith(cursor, separator, word);
    });
}

bool TakeToken(WordCursor& cursor, std::string_view& token) {
    // Passes the character itself, so no choice of separators is needed.
    return TakeWordWith(cursor, ' ', token);
}

void SplitWords(std::string_view text, std::string_view separators,
                std::vector<std::string_view>& words) {
    words.clear();
    // Most lines hold no tab: their words end at the next blank, which one search finds.
    if (separators == kBlanks && text.find('\t') == std::string_view::npos) separators = " ";
    WithSeparators(separators, [text, &words](auto separator) {
        // NextWord leaves the position on the separator behind the word and the next call skips
        // it. An empty word therefore means the end, and no empty words are stored for runs of
        // separators.
        for (std::size_t at = 0;;) {
            const std::string_view word = NextWord(text, at, separator);
            if (word.empty()) return;
            words.push_back(word);
        }
    });
}

std::string_view TrimWord(std::string_view text, std::string_view separators) {
    const std::size_t begin = text.find_first_not_of(separators);
    // Text made only of separators has no first character to keep; returning here keeps npos out
    // of the substr below.
    if (begin == std::string_view::npos) return {};
    const std::size_t end = text.find_last_not_of(separators);
    return text.substr(begin, end - begin + 1);
}

std::string_view Rest(const WordCursor& cursor) {
    return cursor.text.substr(cursor.position);
}

std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> values) {
    // Made once: a warning said of many areas is filled as often.
    std::size_t size = pattern.size();
    for (const std::string_view value : values)
        size += value.size();
    std::string text;
    text.reserve(size);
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

bool EqualsNoCase(std::string_view a, std::string_view b) {
    // With equal sizes, a prefix match covers the whole text.
    return a.size() == b.size() && StartsWithNoCase(a, b);
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // Equal bytes pass without being folded; only differing ones are compared upper-cased.
        if (text[i] != prefix[i] && ToUpperAscii(text[i]) != ToUpperAscii(prefix[i])) return false;
    }
    return true;
}

// FNV-1a over the upper-cased bytes.
std::uint64_t NoCaseHash(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(ToUpperAscii(c));
        hash *= 0x100000001b3ull;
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
        } else if (IsControlByte(c)) {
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
        if (IsControlByte(out[i])) out[i] = '?';
    }
}

namespace {

enum class Slip { None, Equal, Dropped, Wrong, Swapped };

bool EqualsNoCaseFrom(std::string_view a, std::size_t fromA, std::string_view b,
                      std::size_t fromB) {
    return EqualsNoCase(a.substr(fromA), b.substr(fromB));
}

// Finds the first difference, then checks which single slip makes the remainders agree. For "grup"
// and "group" the longer becomes a, they part at i = 2, and "up" equals "up" once the "o" is
// skipped: Dropped. For "gruop" and "group" they also part at 2, the two letters match crosswise
// and "p" equals "p": Swapped.
Slip FindSlip(std::string_view a, std::string_view b) {
    // The longer text goes first, so a missing and an extra letter are one case and the size
    // difference below cannot wrap.
    if (a.size() < b.size()) std::swap(a, b);
    if (a.size() - b.size() > 1) return Slip::None;
    std::size_t i = 0;
    while (i < b.size() && ToUpperAscii(a[i]) == ToUpperAscii(b[i]))
        ++i;
    // i is at most b.size(), one less than a.size(), so i + 1 is still a valid start for substr,
    // which throws beyond the end.
    if (a.size() != b.size()) return EqualsNoCaseFrom(a, i + 1, b, i) ? Slip::Dropped : Slip::None;
    if (i == a.size()) return Slip::Equal;
    if (EqualsNoCaseFrom(a, i + 1, b, i + 1)) return Slip::Wrong;
    // The bound comes first: a difference in the last character has no neighbour to swap with.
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
        if (IsControlByte(c)) return false;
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
    // The longest value, the minimum of int64, takes 20 characters with its sign, so to_chars
    // always has room.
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
    // The limit is a magnitude, held in 64 bits because that of the int32 minimum, 2147483648, is
    // one more than int32 can hold.
    const std::int64_t limit =
        negative ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                 : std::numeric_limits<std::int32_t>::max();
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Pinning at each digit keeps value * 10 + 9 far within 64 bits however many digits
        // follow; "99999999999" gives 2147483647.
        if (value > limit) {
            value = limit;
            // Keep consuming digits but the value stays pinned.
        }
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace tarnvex
