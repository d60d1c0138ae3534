/*
 * Builds warnings from catalogue messages: the German text is filled in at once, while the message
 * and its slot values stay with the warning so that WarningText can fill in another language
 * later.
 */
#include "common/warning.h"

#include "common/text.h"

namespace tarnvex {

Warning Warning::Said(WarningKind kind, Message said, std::vector<std::string> slotValues,
                      std::string_view about) {
    std::string text;
    AppendSaid(text, Language::Deutsch, said, slotValues);
    Warning warning(kind, std::move(text), about);
    warning.message = said;
    // Moved only here, because AppendSaid above still reads the values.
    warning.values = std::move(slotValues);
    return warning;
}

std::string WarningText(const Warning& warning, Language language) {
    if (!warning.message || language == Language::Deutsch) return warning.text;
    std::string text;
    AppendSaid(text, language, *warning.message, warning.values);
    return text;
}

// Only the slot value gets the form with visible tabs; the warning's subject stays the word as it
// was read.
Warning KeyWithTabWarning(std::string_view word, std::int64_t line) {
    std::string shown;
    AppendShowingTabs(shown, word);
    return Warning::SaidAtLine(WarningKind::KeyWithTab, Message::KeyWithTab, {std::move(shown)},
                               word, line);
}

Warning MisspeltKeyWarning(std::string_view word, std::string_view key, std::int64_t line) {
    std::string shown;
    AppendShowingTabs(shown, word);
    return Warning::SaidAtLine(WarningKind::MisspeltKey, Message::MisspeltKey,
                               {std::move(shown), std::string(key)}, word, line);
}

}  // namespace tarnvex
