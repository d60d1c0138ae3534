#include "areas/area_list.h"

#include "common/console.h"
#include "common/text.h"

namespace tarnvex {
namespace {

constexpr std::string_view kProgressBefore = "Area: ";
// Blanks out what a longer earlier tag left, then returns to the start of the console line.
constexpr std::string_view kProgressAfter = "                                        \r";
constexpr std::string_view kWarningNoTag = "ECHOAREA-Zeile ohne Tag in ZEBCFG !";
constexpr std::string_view kWarningAreaBefore = "ECHOAREA ";  // then the tag and:
constexpr std::string_view kWarningBadLine = " - Zeile fehlerhaft !";
constexpr std::string_view kWarningNoDescription = " hat keine Beschreibung !";

void Print(std::ostream& console, std::string_view before, std::string_view tag = {},
           std::string_view after = {}) {
    console << before << tag << after;
    console.flush();
}

void Warn(AreaLine& area, AreaWarning warning, std::ostream& console) {
    area.warning = warning;
    std::string text;
    AppendAreaWarning(text, warning, area.tag);
    PrintWarning(console, text);
}

void SetDefaultDescription(AreaLine& area, std::ostream& console) {
    Warn(area, AreaWarning::NoDescription, console);
    area.description = kDefaultDescription;
}

// Lines written with more than one space behind the group letter, or with the caret right
// behind it, are read as the sysop meant them: the description and access number as usual.
void SkipToPieceAfterGroup(WordCursor& cursor, std::string_view groupWord) {
    const std::size_t end =
        static_cast<std::size_t>(groupWord.data() - cursor.text.data()) + groupWord.size();
    if (end >= cursor.text.size()) return;
    if (cursor.text[end] == '^') {
        cursor.position = end;
    } else if (cursor.text[end] == ' ') {
        while (cursor.position < cursor.text.size() && cursor.text[cursor.position] == ' ') {
            ++cursor.position;
        }
    }
}

}  // namespace

bool ParseAreaLine(std::string_view line, bool stripColonPrefix, std::ostream& console,
                   AreaLine& area) {
    area.warning = AreaWarning::None;
    line = line.substr(0, line.find('\n'));
    WordCursor cursor{line};
    std::string_view word;
    if (!TakeToken(cursor, word) || !EqualsNoCase(word, "echoarea")) return false;

    area.accessNumber = kNoAccessNumber;
    if (!TakeToken(cursor, word)) {
        area.tag.clear();
        Warn(area, AreaWarning::NoTag, console);
        return false;
    }
    area.tag = word;
    UpperCaseAscii(area.tag);
    Print(console, kProgressBefore, area.tag, kProgressAfter);

    if (!TakeWord(cursor, " \"^", word)) {
        Warn(area, AreaWarning::BadLine, console);
        return false;
    }
    area.groupLetter = word[0];
    SkipToPieceAfterGroup(cursor, word);

    if (!TakeWord(cursor, "\"", word)) {
        SetDefaultDescription(area, console);
    } else if (word[0] == '^') {
        area.accessNumber = ParseDecimal(word.substr(1));
        if (TakeWord(cursor, "\"", word)) {
            area.description = word;
        } else {
            SetDefaultDescription(area, console);
        }
    } else {
        area.description = word;
    }

    if (stripColonPrefix) RemoveColonPrefix(area.description);
    return true;
}

void AppendAreaWarning(std::string& out, AreaWarning warning, std::string_view tag) {
    switch (warning) {
        case AreaWarning::None:
            break;
        case AreaWarning::NoTag:
            out += kWarningNoTag;
            break;
        case AreaWarning::BadLine:
            out += kWarningAreaBefore;
            out += tag;
            out += kWarningBadLine;
            break;
        case AreaWarning::NoDescription:
            out += kWarningAreaBefore;
            out += tag;
            out += kWarningNoDescription;
            break;
    }
}

void RemoveColonPrefix(std::string& description) {
    const std::size_t colon = std::string_view(description).substr(0, 6).find(':');
    if (colon == std::string::npos) return;
    std::size_t end = colon + 1;
    while (end < description.size() && description[end] == ' ')
        ++end;
    description.erase(0, end);
}

}  // namespace tarnvex
