/*
 * Works on single pieces of a configuration line and keeps no state between calls. Stripping a
 * comment and reading a condition mostly narrow views of the given text, while expansion appends
 * to a string the caller owns. FindFidoExpansion gives ExpandFidoVariables its starting point and
 * is then called by it again after each variable, command or unclosed mark. EvaluateFidoCondition
 * hands the right side of =~ and !~ to FidoWildcardMatch as a pattern. The views returned are
 * valid only as long as the text or scratch string behind them.
 */
#include "bbsfiles/fidoconfig_syntax.h"

#include <cstring>

namespace tarnvex {
namespace {

bool SameCharacter(char textChar, char patternChar) {
    return patternChar == '?' || ToUpperAscii(textChar) == ToUpperAscii(patternChar);
}

// `at` must not lie past the end of `text`, or the unsigned subtraction wraps round and the length
// check passes.
bool MatchesAt(std::string_view text, std::size_t at, std::string_view piece) {
    if (text.size() - at < piece.size()) return false;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        if (!SameCharacter(text[at + i], piece[i])) return false;
    }
    return true;
}

}  // namespace

std::string_view StripFidoComment(std::string_view line, char commentChar) {
    line = TrimWord(line, kBlanks);
    if (line.empty() || line[0] == commentChar) return {};
    // The search starts at 1 because index 0 is settled above, so `line[at - 1]` always exists.
    // With '#', "a # b" gives "a", while "a#b # c" passes over the first '#' and gives "a#b".
    for (std::size_t at = line.find(commentChar, 1); at != std::string_view::npos;
         at = line.find(commentChar, at + 1)) {
        if (IsBlank(line[at - 1]) && (at + 1 == line.size() || IsBlank(line[at + 1]))) {
            return TrimWord(line.substr(0, at), kBlanks);
        }
    }
    return line;
}

// Two memchr calls, each only up to the best find so far: far fewer steps than a byte loop
// over a line that holds one variable or none.
std::size_t FindFidoExpansion(std::string_view text, std::size_t from) {
    if (from >= text.size()) return std::string_view::npos;
    const char* const data = text.data();
    std::size_t end = text.size();
    // A "[" found first shortens the range searched for "`": in "ab`c[d" the bracket sets `end` to
    // 4, and the second search then lowers it to 2.
    for (const char special : {'[', '`'}) {
        const void* found = std::memchr(data + from, special, end - from);
        if (found != nullptr)
            end = static_cast<std::size_t>(static_cast<const char*>(found) - data);
        if (end == from) break;
    }
    return end == text.size() ? std::string_view::npos : end;
}

FidoExpansion ExpandFidoVariables(std::string_view text, std::size_t first,
                                  const FidoVariableLookup& lookup, std::size_t limit,
                                  std::string& out) {
    FidoExpansion result;
    const auto append = [&](std::string_view piece) {
        // The limit counts what `out` held before the call as well. A piece that does not fit is
        // left out whole, but the pieces before it stay in `out`.
        if (out.size() + piece.size() > limit) {
            result.tooLong = true;
            return false;
        }
        out += piece;
        return true;
    };
    std::size_t position = 0;
    for (std::size_t special = first; position < text.size();
         special = FindFidoExpansion(text, position)) {
        // With no special character left, `special` is npos and the huge count makes substr take
        // the whole rest. For "a[x]b" with x as "1", the passes append "a" and "1", then "b" here.
        if (!append(text.substr(position, special - position))) return result;
        if (special == std::string_view::npos) break;
        position = special + 1;
        if (text[special] == '`') {
            const std::size_t close = text.find('`', position);
            if (close == std::string_view::npos) {
                // Only the mark itself is copied, and the scan goes on right behind it, so a
                // variable later in the text is still expanded.
                if (!append("`")) return result;
                continue;
            }
            result.commandDropped = true;
            position = close + 1;
            continue;
        }
        const std::size_t close = text.find(']', position);
        if (close == std::string_view::npos) {
            if (!append("[")) return result;
            continue;
        }
        if (close > position) {
            const std::optional<std::string_view> value =
                lookup(text.substr(position, close - position));
            if (value && !append(*value)) return result;
        }
        position = close + 1;
    }
    return result;
}

// Pieces between stars are placed leftmost, one after another: whenever the pattern matches at
// all, that placement matches too, and it needs no backtracking.
bool FidoWildcardMatch(std::string_view text, std::string_view pattern) {
    std::size_t star = pattern.find('*');
    if (star == std::string_view::npos) {
        return text.size() == pattern.size() && MatchesAt(text, 0, pattern);
    }
    const std::string_view head = pattern.substr(0, star);
    const std::string_view tail = pattern.substr(pattern.rfind('*') + 1);
    // The length check keeps head and tail from sharing characters: "aba" does not match "ab*ba",
    // though it starts with "ab" and ends with "ba".
    if (text.size() < head.size() + tail.size() || !MatchesAt(text, 0, head) ||
        !MatchesAt(text, text.size() - tail.size(), tail)) {
        return false;
    }
    std::size_t at = head.size();
    const std::size_t end = text.size() - tail.size();
    while (true) {
        // Each pass places the piece between two stars; after the last star only the tail is left,
        // which is already checked. For "axbyc" and "a*b*c", `at` starts at 1 and `end` is 4; "b"
        // is found at 2, `at` becomes 3, and the next search finds no star. Two stars in a row
        // give an empty piece, which fits at once.
        const std::size_t next = pattern.find('*', star + 1);
        if (next == std::string_view::npos) return true;
        const std::string_view piece = pattern.substr(star + 1, next - star - 1);
        star = next;
        while (at + piece.size() <= end && !MatchesAt(text.substr(0, end), at, piece))
            ++at;
        if (at + piece.size() > end) return false;
        at += piece.size();
    }
}

FidoCondition EvaluateFidoCondition(std::string_view expression) {
    FidoCondition condition;
    expression = TrimWord(expression, kBlanks);
    bool negated = false;
    // The word must end here, so a left side such as "nothing" is not taken for a negation.
    if (StartsWithNoCase(expression, "not") && (expression.size() == 3 || IsBlank(expression[3]))) {
        negated = true;
        expression = TrimWord(expression.substr(3), kBlanks);
    }
    // Each of "=" and "!" followed by each of "=" and "~" is one of the four operators.
    std::size_t op = 0;
    while (op + 1 < expression.size() &&
           !((expression[op] == '=' || expression[op] == '!') &&
             (expression[op + 1] == '=' || expression[op + 1] == '~'))) {
        ++op;
    }
    // No operator was found, also when fewer than two characters remain. `value` stays false even
    // after `not`.
    if (op + 1 >= expression.size()) return condition;
    condition.readable = true;
    const std::string_view left = TrimWord(expression.substr(0, op), kBlanks);
    const std::string_view right = TrimWord(expression.substr(op + 2), kBlanks);
    const bool equality = expression[op + 1] == '=';
    const bool positive = expression[op] == '=';
    condition.usesPatterns = !equality;
    const bool same = equality ? EqualsNoCase(left, right) : FidoWildcardMatch(left, right);
    // The tosser's "=~" is true on a mismatch and its "!~" on a match.
    condition.value = (same == (equality == positive)) != negated;
    return condition;
}

std::size_t TakeFidoDescription(const std::vector<std::string_view>& words, std::size_t first,
                                std::string& scratch, std::string_view& description) {
    const std::string_view word = words[first];
    if (word.empty() || word[0] != '"') {
        description = word;
        return first;
    }
    std::size_t last = first;
    // A word that is just one quote opens the description but does not close it, hence the size
    // check. The loop stops before the closing word, which the line after it takes in.
    if (word.size() < 2 || word.back() != '"') {
        while (last + 1 < words.size() && words[last + 1].back() != '"')
            ++last;
        if (last + 1 < words.size()) ++last;
    }
    std::size_t size = last - first;
    for (std::size_t i = first; i <= last; ++i)
        size += words[i].size();
    // Words of one line that lie one blank apart: the description as it stands in the line.
    const char* const begin = word.data();
    const std::string_view& lastWord = words[last];
    // The span in memory equals the word lengths plus one per gap only if each gap is a single
    // character, and the tab search makes that a blank. For "Fido chat" in quotes, 5 + 5 + 1 is
    // 11, and the view takes the 9 characters inside. A lone quote has size 1 and gives an empty
    // view.
    if (static_cast<std::size_t>(lastWord.data() + lastWord.size() - begin) == size &&
        std::memchr(begin, '\t', size) == nullptr) {
        description = std::string_view(begin + 1, size - 2 + (size == 1 ? 1 : 0));
        return last;
    }
    // Built without the opening quote; the last character, mostly the closing one, goes after.
    std::string& built = scratch;
    // Reached when gaps are wider or hold a tab. `description` then points into `scratch`, so the
    // caller must not change that string while using it.
    built.clear();
    built.reserve(size);
    built.append(word.substr(1));
    for (std::size_t i = first + 1; i <= last; ++i) {
        built += ' ';
        built += words[i];
    }
    if (!built.empty()) built.pop_back();
    description = built;
    return last;
}

}  // namespace tarnvex
