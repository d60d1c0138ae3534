// The DOS code pages the BBS shows its texts in, and UTF-8 text turned into them. Texts written
// on a modern system arrive in UTF-8, which the BBS would show as garbage; texts already in a
// code page, or in any other encoding that is not UTF-8, are left as they are.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarnvex {

enum class CodePage { Cp437, Cp850 };

// "437" or "850", as the configuration and the messages name it.
std::string_view CodePageName(CodePage page);

// When `text` is valid UTF-8 and holds characters beyond ASCII, writes it in `page` to `out`
// and returns true; `missing` counts the characters the page lacks, each written as "?".
// Otherwise returns false and leaves `out` alone: ASCII needs nothing, and bytes that are not
// UTF-8 are taken for code-page bytes already. A text of ASCII costs one look at each byte.
bool ToCodePage(std::string_view text, CodePage page, std::string& out, std::size_t& missing);

}  // namespace tarnvex
