#include "config/settings.h"

#include <utility>

#include "common/line_reader.h"
#include "common/text.h"

namespace tarnvex {
namespace {

// A value in a message, its tabs and control characters shown.
std::string Shown(std::string_view value) {
    std::string shown;
    AppendShowingTabs(shown, value);
    return shown;
}

// What a key's line sets: the value, the words behind it, the line.
using KeyAction = void (*)(std::string_view value, WordCursor& rest, std::int64_t lineNumber,
                           Configuration& configuration);

// A key names a file (`path`) or has an action of its own (`apply`).
struct Key {
    std::string_view name;
    // Each table row sets either `path` or `apply` and leaves the other null. ApplySettingsLine
    // tests `path` first and calls `apply` without a further check, so a row with neither would
    // call a null pointer.
    std::string Settings::*path;
    KeyAction apply;
};

// The last line of a key is the one in force.
void RememberPath(std::string_view key, std::string_view path, std::int64_t lineNumber,
                  std::vector<PathValue>& paths) {
    // Replacing in place keeps the list at one entry per key, at the position of the key's first
    // line. The entry holds `key` as a view, so callers must pass the spelling from the static key
    // table, not a word of the line, whose buffer is reused.
    for (PathValue& known : paths) {
        if (known.key == key) {
            known = PathValue{key, std::string(path), lineNumber};
            return;
        }
    }
    paths.push_back(PathValue{key, std::string(path), lineNumber});
}

// A path keeps a tab as the name of a file that hardly anybody means.
void CheckPathForTab(std::string_view value, std::int64_t lineNumber,
                     Configuration& configuration) {
    if (value.find('\t') == std::string_view::npos) return;
    configuration.warnings.push_back(Warning::SaidAtLine(
        WarningKind::ValueWithTab, Message::PathWithTab, {Shown(value)}, value, lineNumber));
}

void SetPath(std::string_view key, std::string& path, std::string_view value,
             std::int64_t lineNumber, Configuration& configuration) {
    path = value;
    RememberPath(key, value, lineNumber, configuration.paths);
    CheckPathForTab(value, lineNumber, configuration);
}

// Every `echolist` line names one more, each path checked as the others.
void AddEcholist(std::string_view value, WordCursor&, std::int64_t lineNumber,
                 Configuration& configuration) {
    configuration.settings.echolistPaths.emplace_back(value);
    configuration.paths.push_back(PathValue{"echolist", std::string(value), lineNumber});
    CheckPathForTab(value, lineNumber, configuration);
}

void SetAreaGroup(std::string_view letter, WordCursor& rest, std::int64_t lineNumber,
                  Configuration& configuration) {
    ReadAreaGroupLine(letter, rest, lineNumber, configuration.areaGroups, configuration.warnings);
}

// The origin text is one word, its blanks written as "_"; more words are a slip of the pen.
void CheckOriginRest(std::string_view value, std::string_view rest, std::int64_t lineNumber,
                     Configuration& configuration) {
    const std::size_t start = rest.find_first_not_of(' ');
    if (start == std::string_view::npos || rest[start] == ';') return;
    rest = rest.substr(start, rest.find_last_not_of(' ') + 1 - start);
    configuration.warnings.push_back(
        Warning::SaidAtLine(WarningKind::OriginWithBlanks, Message::OriginWithBlanks,
                            {Shown(value), Shown(rest)}, value, lineNumber));
}

// No line of any file this program reads holds a wider number; a wider one only makes every
// area name enormous.
void CapPadWidth(std::string_view value, std::int64_t lineNumber, Configuration& configuration) {
    std::int32_t& width = configuration.settings.padWidth;
    const auto limit = static_cast<std::int32_t>(kBbsLineLimit);
    if (width >= -limit && width <= limit) return;
    width = width < 0 ? -limit : limit;
    std::string capped;
    AppendDecimal(capped, width);
    configuration.warnings.push_back(Warning::SaidAtLine(
        WarningKind::PadTooWide, Message::PadTooWide, {Shown(value), capped}, value, lineNumber));
}

void SetCodePage(std::string_view value, WordCursor&, std::int64_t lineNumber,
                 Configuration& configuration) {
    CodePage& page = configuration.settings.codePage;
    if (value == "437" || value == "850") {
        page = value == "850" ? CodePage::Cp850 : CodePage::Cp437;
        return;
    }
    page = CodePage::Cp437;
    configuration.warnings.push_back(Warning::SaidAtLine(
        WarningKind::UnknownCodePage, Message::UnknownCodePage, {Shown(value)}, value, lineNumber));
}

// A value that names no language is said in the default's words.
void SetLanguage(std::string_view value, WordCursor&, std::int64_t lineNumber,
                 Configuration& configuration) {
    Language& language = configuration.settings.language;
    if (EqualsNoCase(value, "english") || EqualsNoCase(value, "deutsch")) {
        language = EqualsNoCase(value, "english") ? Language::English : Language::Deutsch;
        return;
    }
    language = Language::Deutsch;
    // Said in German whatever the file chose: it named no language.
    std::string shown = Say(Language::Deutsch, Message::UnknownLanguage, {Shown(value)});
    configuration.warnings.push_back(
        Warning::AtLine(WarningKind::UnknownLanguage, std::move(shown), value, lineNumber));
}

// "20" or "20%", from 0 to 100; anything else is said, and there is no limit.
void SetMaxDrop(std::string_view value, WordCursor&, std::int64_t lineNumber,
                Configuration& configuration) {
    std::string_view digits = value;
    if (!digits.empty() && digits.back() == '%') digits.remove_suffix(1);
    const bool number = !digits.empty() && digits.size() <= 3 &&
                        digits.find_first_not_of("0123456789") == std::string_view::npos;
    const std::int32_t percent = number ? ParseDecimal(digits) : -1;
    configuration.settings.maxDropPercent = percent <= 100 ? percent : -1;
    if (number && percent <= 100) return;
    configuration.warnings.push_back(Warning::SaidAtLine(
        WarningKind::MaxDropValue, Message::MaxDropValue, {Shown(value)}, value, lineNumber));
}

void SetArealist(std::string_view value, WordCursor&, std::int64_t lineNumber,
                 Configuration& configuration) {
    AreaListSource& list = configuration.settings.areaList;
    if (EqualsNoCase(value, "fidoconfig")) {
        list = AreaListSource::Fidoconfig;
    } else if (EqualsNoCase(value, "squish")) {
        list = AreaListSource::Squish;
    } else {
        list = AreaListSource::Zebverw;
    }
    if (list != AreaListSource::Zebverw || EqualsNoCase(value, "zebverw")) return;
    configuration.warnings.push_back(Warning::SaidAtLine(
        WarningKind::UnknownAreaList, Message::UnknownAreaList, {Shown(value)}, value, lineNumber));
}

// `division LETTER KEY NAME [ACCESS]`, `echodivision KEY NAME [ACCESS]`: the name with "_" for
// a blank, as `origin` has it. A line without a name is said and passed over.
bool ReadDivision(std::string_view first, WordCursor& rest, std::int64_t lineNumber,
                  DivisionRule& division, Configuration& configuration) {
    std::string_view name;
    std::string_view access;
    if (!TakeToken(rest, name)) {
        configuration.warnings.push_back(Warning::SaidAtLine(WarningKind::DivisionWithoutName,
                                                             Message::DivisionWithoutName,
                                                             {Shown(first)}, first, lineNumber));
        return false;
    }
    division.key = first;
    division.name = name;
    UnderscoresToSpaces(division.name);
    if (TakeToken(rest, access)) division.access = access;
    division.line = lineNumber;
    return true;
}

void SetDivision(std::string_view letter, WordCursor& rest, std::int64_t lineNumber,
                 Configuration& configuration) {
    std::string_view key;
    if (!TakeToken(rest, key)) key = {};
    DivisionRule division;
    // Upper-cased so that "division f" and "division F" mean the same letter in the search below.
    division.letter = ToUpperAscii(letter[0]);
    // With "division F" alone there is no key, so the letter is quoted in the warning about the
    // missing name; with "division F fido" it is "fido". A full line "division f fido Fido_Net
    // Normal" gives letter F, key "fido", name "Fido Net" and access "Normal".
    if (!ReadDivision(key.empty() ? letter : key, rest, lineNumber, division, configuration))
        return;
    // The last line of a letter is the one in force.
    std::vector<DivisionRule>& divisions = configuration.divisions;
    // A repeated letter replaces the whole record but keeps its first place in the list; nothing
    // of the older line, such as its access, carries over.
    for (DivisionRule& known : divisions) {
        if (known.letter == division.letter) {
            known = std::move(division);
            return;
        }
    }
    divisions.push_back(std::move(division));
}

void SetEchoDivision(std::string_view key, WordCursor& rest, std::int64_t lineNumber,
                     Configuration& configuration) {
    // Starts from an empty record with letter 0, so a valid line replaces the built-in "echomail"
    // division completely.
    DivisionRule division;
    if (ReadDivision(key, rest, lineNumber, division, configuration))
        configuration.settings.echoDivision = std::move(division);
}

// The keys of the file, in the order a misspelt word is compared with them.
constexpr Key kKeys[] = {
    {"squishcfg", &Settings::tosserConfigPath, nullptr},
    {"maxctl", &Settings::systemControlPath, nullptr},
    {"zebcfg", &Settings::areaListPath, nullptr},
    {"echoctl", &Settings::areaControlPath, nullptr},
    {"origin", nullptr,
     [](std::string_view value, WordCursor& rest, std::int64_t lineNumber, Configuration& c) {
         c.settings.originText = value;
         c.settings.originLine = lineNumber;
         UnderscoresToSpaces(c.settings.originText);
         // The cursor stands behind the value here, so Rest yields what follows the one word that
         // was stored.
         CheckOriginRest(value, Rest(rest), lineNumber, c);
     }},
    {"DPUNKT", nullptr,
     [](std::string_view value, WordCursor&, std::int64_t, Configuration& c) {
         // No value switches the removal off again.
         if (EqualsNoCase(value, "KILL")) c.settings.stripColonPrefix = true;
     }},
    {"DESC", nullptr,
     [](std::string_view value, WordCursor&, std::int64_t, Configuration& c) {
         // Any other word leaves the mode as it is, without a warning; no value leads back to
         // plain descriptions after an earlier line changed it.
         if (EqualsNoCase(value, "TAG+DESC")) {
             c.settings.descriptionMode = DescriptionMode::TagAndDescription;
         } else if (EqualsNoCase(value, "TAG")) {
             c.settings.descriptionMode = DescriptionMode::Tag;
         }
     }},
    {"format", nullptr,
     [](std::string_view value, WordCursor&, std::int64_t, Configuration& c) {
         c.settings.format = value;
         // The setting keeps the last value, while this list gathers them all, so that an
         // overridden `format` line can still be checked.
         c.formats.emplace_back(value);
     }},
    {"PAD", nullptr,
     [](std::string_view value, WordCursor&, std::int64_t lineNumber, Configuration& c) {
         c.settings.padWidth = ParseDecimal(value);
         // Must follow the assignment, since CapPadWidth corrects the stored width in place.
         CapPadWidth(value, lineNumber, c);
     }},
    {"group", nullptr,
     [](std::string_view value, WordCursor& rest, std::int64_t lineNumber, Configuration& c) {
         // `value` is the letter token and `rest` stands behind it, as ReadGroupLine expects.
         // Rules and warnings go to separate lists of the same Configuration.
         ReadGroupLine(value, rest, lineNumber, c.groupRules, c.warnings);
     }},
    {"override", nullptr,
     [](std::string_view value, WordCursor& rest, std::int64_t lineNumber, Configuration& c) {
         ReadOverrideLine(value, rest, lineNumber, c.overrideRules, c.warnings);
     }},
    {"log", &Settings::logPath, nullptr},
    {"loglevel", nullptr,
     [](std::string_view value, WordCursor&, std::int64_t lineNumber, Configuration& c) {
         c.settings.logLevels = value;
         // Kept beside the value so that a later message about the levels can name the line that
         // set them.
         c.settings.logLevelsLine = lineNumber;
     }},
    {"fidoconfig", &Settings::fidoconfigPath, nullptr},
    {"arealist", nullptr, &SetArealist},
    {"codepage", nullptr, &SetCodePage},
    {"maxdrop", nullptr, &SetMaxDrop},
    {"maximusng", &Settings::maximusNgPath, nullptr},
    {"division", nullptr, &SetDivision},
    {"echodivision", nullptr, &SetEchoDivision},
    {"areagroup", nullptr, &SetAreaGroup},
    {"echolist", nullptr, &AddEcholist},
    {"language", nullptr, &SetLanguage},
};

const Key* FindKey(std::string_view word) {
    for (const Key& key : kKeys) {
        // Case is ignored, but the whole word must match. The returned pointer refers to the
        // static table and stays valid for the whole run.
        if (EqualsNoCase(word, key.name)) return &key;
    }
    return nullptr;
}

// A tab is part of a word: "PAD<TAB>3" is no key. Said only where a key was meant.
void CheckKeyForTab(std::string_view key, std::int64_t lineNumber, Configuration& configuration) {
    // For "PAD<TAB>3" the tab is at index 3 and the part before it, "PAD", is a key, so the line
    // is reported. A word with a tab behind any other text is taken for a comment.
    const std::size_t tab = key.find('\t');
    if (tab == std::string_view::npos || FindKey(key.substr(0, tab)) == nullptr) return;
    configuration.warnings.push_back(KeyWithTabWarning(key, lineNumber));
}

// A first word one slip away from a key was most likely meant as that key; ordinary comment words
// are not (see LooksMisspelt).
void CheckKeyForSlip(std::string_view word, std::int64_t lineNumber, Configuration& configuration) {
    for (const Key& key : kKeys) {
        // The first similar key in table order is the one named, and the search stops there: at
        // most one such warning per line. The line is reported but not applied.
        if (!LooksMisspelt(word, key.name)) continue;
        configuration.warnings.push_back(MisspeltKeyWarning(word, key.name, lineNumber));
        return;
    }
}

}  // namespace

const std::string& AreaListPath(const Settings& settings) {
    switch (settings.areaList) {
        case AreaListSource::Fidoconfig:
            return settings.fidoconfigPath;
        case AreaListSource::Squish:
            return settings.tosserConfigPath;
        case AreaListSource::Zebverw:
            break;
    }
    return settings.areaListPath;
}

void ApplySettingsLine(std::string_view line, std::int64_t lineNumber,
                       Configuration& configuration) {
    WordCursor cursor{line};
    std::string_view word;
    std::string_view value;
    if (!TakeToken(cursor, word)) return;
    CheckKeyForTab(word, lineNumber, configuration);
    const Key* key = FindKey(word);
    if (key == nullptr) {
        CheckKeyForSlip(word, lineNumber, configuration);
        return;
    }
    if (!TakeToken(cursor, value)) {
        // A bare `areagroup` is a rule begun and forgotten.
        if (key->apply == &SetAreaGroup) SetAreaGroup({}, cursor, lineNumber, configuration);
        return;
    }
    if (key->path != nullptr) {
        SetPath(key->name, configuration.settings.*(key->path), value, lineNumber, configuration);
    } else {
        key->apply(value, cursor, lineNumber, configuration);
    }
}

ReadResult<Configuration> ReadSettings(std::istream& stream) {
    ReadResult<Configuration> result;
    Configuration& configuration = result.value;
    LineReader reader{stream, kConfigLineLimit};
    std::string line;
    while (reader.ReadLine(line)) {
        if (reader.LineNumber() == 1 && reader.SkippedByteOrderMark()) {
            configuration.warnings.push_back(ByteOrderMarkWarning());
        }
        if (reader.CutLength() > 0) configuration.warnings.push_back(LineCutWarning(reader));
        StripNewline(line);
        ApplySettingsLine(line, reader.LineNumber(), configuration);
    }
    if (reader.Failed()) result.status = reader.ReadStatus();
    return result;
}

}  // namespace tarnvex
