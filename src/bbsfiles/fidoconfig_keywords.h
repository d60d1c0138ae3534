// The first words of a line that the Husky tosser's reader knows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnvex {

// Whether `word` is one of the keywords, the preprocessor's among them, compared without case.
bool IsFidoKeyword(std::string_view word);

// The keyword an unknown `word` most likely meant, one slip from it (see LooksMisspelt), its
// letters in the case `word` writes them where the two agree; nothing when none is that close.
std::optional<std::string> MeantFidoKeyword(std::string_view word);

}  // namespace tarnvex
