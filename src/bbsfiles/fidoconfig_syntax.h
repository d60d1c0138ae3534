// The pieces of a Husky fidoconfig line that are not keywords: comments, [variables] and
// `commands`, the conditions of `if`, wildcards, and a quoted description.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/text.h"

namespace tarnvex {

// Blanks and tabs (kBlanks) separate the words of a fidoconfig line.

// The line without leading and trailing blanks and without its comment; empty for a line that
// starts with the comment character. Elsewhere the comment character starts a comment only with
// a blank or tab before it and a blank, a tab or the line end after it; quotes do not protect it.
std::string_view StripFidoComment(std::string_view line, char commentChar);

// The value of a variable, or nothing when it is not defined.
using FidoVariableLookup = std::function<std::optional<std::string_view>(std::string_view name)>;

struct FidoExpansion {
    bool commandDropped = false;  // a `command` stood in the text: it expands to nothing
    bool tooLong = false;         // the result would pass the limit: `out` is incomplete
};

// The position of the first "[" or "`" from `from` on: where expansion has work to do.
std::size_t FindFidoExpansion(std::string_view text, std::size_t from = 0);

// Appends `text` to `out` with every [name] replaced by its value (nothing for an undefined
// name and for "[]") and every `command` dropped. There is no escape: a backslash stays as it
// stands. A "[" without a "]" behind it and a "`" without a closing one are plain text. Values
// are not expanded again, so a variable that names itself cannot loop. `first` is
// FindFidoExpansion(text), which the caller has mostly asked already.
FidoExpansion ExpandFidoVariables(std::string_view text, std::size_t first,
                                  const FidoVariableLookup& lookup, std::size_t limit,
                                  std::string& out);

// Case-free match of `text` with `pattern`: "*" any run of characters, "?" any one character.
bool FidoWildcardMatch(std::string_view text, std::string_view pattern);

struct FidoCondition {
    bool value = false;
    bool readable = false;      // false: no ==, !=, =~ or !~ in it; `value` is then false
    bool usesPatterns = false;  // =~ or !~, which the tosser takes the other way round
};

// The condition of `if` and `elseif` as the tosser reads it: an optional word `not`, then two
// sides compared as written (quotes included) without regard to case. "=~" holds when the left
// side does NOT match the pattern on the right, "!~" when it does.
FidoCondition EvaluateFidoCondition(std::string_view expression);

// The description behind `-d`, from the words of the line starting at `first`: a word that does
// not start with a quote is the description alone; a quoted one runs to the word that ends with
// a quote, or to the line end, and is rebuilt from its words with single spaces, without its
// first and last character. Returns the index of the last word taken. `description` points into
// the words or, where they had to be joined anew, into `scratch`.
std::size_t TakeFidoDescription(const std::vector<std::string_view>& words, std::size_t first,
                                std::string& scratch, std::string_view& description);

}  // namespace tarnvex
