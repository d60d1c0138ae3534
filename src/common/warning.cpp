/*
 * Builds the warnings for two kinds of ignored line through Warning::AtLine, so both show their
 * place. The message shows the word with control characters replaced, while the subject keeps it
 * unchanged.
 */
#include "common/warning.h"

#include "common/text.h"

namespace tarnvex {

Warning KeyWithTabWarning(std::string_view word, std::int64_t line) {
    std::string text = "\"";
    AppendShowingTabs(text, word);
    text += "\": Tabulator statt Leerzeichen - Zeile ignoriert !";
    return Warning::AtLine(WarningKind::KeyWithTab, std::move(text), word, line);
}

Warning MisspeltKeyWarning(std::string_view word, std::string_view key, std::int64_t line) {
    std::string text;
    AppendShowingTabs(text, word);
    text += " - gemeint ist ";
    text += key;
    text += "? Zeile ignoriert !";
    return Warning::AtLine(WarningKind::MisspeltKey, std::move(text), word, line);
}

}  // namespace tarnvex
