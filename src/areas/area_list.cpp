/*
 * Turns one line of the area list into an AreaLine by moving a cursor through it: keyword, tag,
 * group letter, then an optional access number and the description. Each missing piece either ends
 * the parse early with accepted still false or is replaced by a default. The tag is copied, while
 * the description stays a view, so the line's buffer has to live as long as the area is used.
 */
#include "areas/area_list.h"

#include <utility>

#include "common/messages.h"
#include "common/text.h"

namespace tarnvex {
namespace {

constexpr std::string_view kAreaKeyword = "echoarea";
// `message` names the tag.
Warning AreaWarning(WarningKind kind, std::string_view tag, Message message) {
    return Warning::Said(kind, message, {std::string(tag)}, tag);
}

void SetDefaultDescription(AreaLine& area, ParsedAreaLine& parsed) {
    parsed.warning = MissingDescriptionWarning(area.tag);
    area.description = Pattern(Language::Deutsch, Message::DefaultDescription);
}

// Lines written with more than one space behind the group letter, or with the caret right
// behind it, are read as the sysop meant them: the description and access number as usual.
void SkipToPieceAfterGroup(WordCursor& cursor, std::string_view groupWord) {
    const std::size_t end =
        static_cast<std::size_t>(groupWord.data() - cursor.text.data()) + groupWord.size();
    if (end >= cursor.text.size()) return;
    if (cursor.text[end] == '^') {
        // Setting the cursor on the caret itself lets ParseAreaLine recognise the access number by
        // the first character of the next word.
        cursor.position = end;
    } else if (cursor.text[end] == ' ') {
        while (cursor.position < cursor.text.size() && cursor.text[cursor.position] == ' ') {
            ++cursor.position;
        }
    }
}

}  // namespace

ParsedAreaLine ParseAreaLine(std::string_view line, bool stripColonPrefix, AreaLine& area) {
    ParsedAreaLine parsed;
    line = line.substr(0, line.find('\n'));
    WordCursor cursor{line};
    std::string_view word;
    if (!TakeToken(cursor, word)) return parsed;
    if (!EqualsNoCase(word, kAreaKeyword)) {
        if (LooksMisspelt(word, kAreaKeyword)) {
            parsed.warning = MisspeltKeyWarning(word, kAreaKeyword, 0);
        }
        return parsed;
    }

    // `area` still holds the previous line's values, so without this reset a line without an
    // access number would inherit the last one.
    area.accessNumber = kNoAccessNumber;
    if (!TakeToken(cursor, word)) {
        area.tag.clear();
        parsed.warning =
            Warning::Said(WarningKind::AreaWithoutTag, Message::AreaWithoutTag, {}, {});
        return parsed;
    }
    area.tag = word;
    UpperCaseAscii(area.tag);
    parsed.hasTag = true;

    if (!TakeWord(cursor, " \"^", word)) {
        parsed.warning =
            AreaWarning(WarningKind::AreaLineBroken, area.tag, Message::AreaLineBroken);
        return parsed;
    }
    // Just the first character of the group word is kept; the whole word is still needed to find
    // where it ends.
    area.groupLetter = word[0];
    SkipToPieceAfterGroup(cursor, word);

    if (!TakeWord(cursor, "\"", word)) {
        SetDefaultDescription(area, parsed);
    } else if (word[0] == '^') {
        area.accessNumber = ParseDecimal(word.substr(1));
        if (TakeWord(cursor, "\"", word)) {
            area.description = word;
        } else {
            SetDefaultDescription(area, parsed);
        }
    } else {
        area.description = word;
    }

    // Runs after both ways of setting the description, so the default text passes through it too.
    if (stripColonPrefix) RemoveColonPrefix(area.description);
    parsed.accepted = true;
    return parsed;
}

Warning MissingDescriptionWarning(std::string_view tag) {
    return AreaWarning(WarningKind::AreaWithoutDescription, tag, Message::AreaWithoutDescription);
}

void RemoveColonPrefix(std::string_view& description) {
    // The colon must be among the first six characters; a later one belongs to the description. In
    // "NET: Allgemeines" it is at index 3, and the cut falls at 5, behind the space.
    const std::size_t colon = description.substr(0, 6).find(':');
    if (colon == std::string_view::npos) return;
    std::size_t end = colon + 1;
    while (end < description.size() && description[end] == ' ')
        ++end;
    description.remove_prefix(end);
}

}  // namespace tarnvex
