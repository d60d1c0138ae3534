#include "config/settings.h"

#include <utility>

#include "common/line_reader.h"
#include "common/text.h"

namespace tarnvex {
namespace {

constexpr std::string_view kKeys[] = {"squishcfg", "maxctl", "zebcfg",   "echoctl",    "origin",
                                      "DPUNKT",    "DESC",   "format",   "PAD",        "group",
                                      "override",  "log",    "loglevel", "fidoconfig", "arealist",
                                      "codepage",  "maxdrop"};

bool IsKey(std::string_view word) {
    for (const std::string_view key : kKeys) {
        if (EqualsNoCase(word, key)) return true;
    }
    return false;
}

// A tab is part of a word: "PAD<TAB>3" is no key. Said only where a key was meant.
void CheckKeyForTab(std::string_view key, std::int64_t lineNumber, Configuration& configuration) {
    const std::size_t tab = key.find('\t');
    if (tab == std::string_view::npos || !IsKey(key.substr(0, tab))) return;
    configuration.warnings.push_back(KeyWithTabWarning(key, lineNumber));
}

// A first word one slip away from a key was most likely meant as that key; ordinary comment words
// are not (see LooksMisspelt).
void CheckKeyForSlip(std::string_view word, std::int64_t lineNumber, Configuration& configuration) {
    for (const std::string_view key : kKeys) {
        if (!LooksMisspelt(word, key)) continue;
        configuration.warnings.push_back(MisspeltKeyWarning(word, key, lineNumber));
        return;
    }
}

// The last line of a key is the one in force.
void RememberPath(std::string_view key, std::string_view path, std::int64_t lineNumber,
                  std::vector<PathValue>& paths) {
    for (PathValue& known : paths) {
        if (known.key == key) {
            known = PathValue{key, std::string(path), lineNumber};
            return;
        }
    }
    paths.push_back(PathValue{key, std::string(path), lineNumber});
}

// A path keeps a tab as the name of a file that hardly anybody means.
void SetPath(std::string_view key, std::string& path, std::string_view value,
             std::int64_t lineNumber, Configuration& configuration) {
    path = value;
    RememberPath(key, value, lineNumber, configuration.paths);
    if (value.find('\t') == std::string_view::npos) return;
    std::string text = "Pfad \"";
    AppendShowingTabs(text, value);
    text += "\" mit Tabulator - so uebernommen !";
    configuration.warnings.push_back(
        Warning::AtLine(WarningKind::ValueWithTab, std::move(text), value, lineNumber));
}

// The origin text is one word, its blanks written as "_"; more words are a slip of the pen.
void CheckOriginRest(std::string_view value, std::string_view rest, std::int64_t lineNumber,
                     Configuration& configuration) {
    const std::size_t start = rest.find_first_not_of(' ');
    if (start == std::string_view::npos || rest[start] == ';') return;
    rest = rest.substr(start, rest.find_last_not_of(' ') + 1 - start);
    std::string text = "origin \"";
    AppendShowingTabs(text, value);
    text += "\" - Rest \"";
    AppendShowingTabs(text, rest);
    text += "\" ignoriert, _ statt Leerzeichen !";
    configuration.warnings.push_back(
        Warning::AtLine(WarningKind::OriginWithBlanks, std::move(text), value, lineNumber));
}

// No line of any file this program reads holds a wider number; a wider one only makes every
// area name enormous.
void CapPadWidth(std::string_view value, std::int64_t lineNumber, Configuration& configuration) {
    std::int32_t& width = configuration.settings.padWidth;
    const auto limit = static_cast<std::int32_t>(kBbsLineLimit);
    if (width >= -limit && width <= limit) return;
    width = width < 0 ? -limit : limit;
    std::string text = "PAD ";
    AppendShowingTabs(text, value);
    text += " zu gross - ";
    AppendDecimal(text, width);
    text += " !";
    configuration.warnings.push_back(
        Warning::AtLine(WarningKind::PadTooWide, std::move(text), value, lineNumber));
}

void SetCodePage(std::string_view value, std::int64_t lineNumber, Configuration& configuration) {
    CodePage& page = configuration.settings.codePage;
    if (value == "437" || value == "850") {
        page = value == "850" ? CodePage::Cp850 : CodePage::Cp437;
        return;
    }
    page = CodePage::Cp437;
    std::string text = "codepage ";
    AppendShowingTabs(text, value);
    text += " unbekannt - 437 wird geschrieben !";
    configuration.warnings.push_back(
        Warning::AtLine(WarningKind::UnknownCodePage, std::move(text), value, lineNumber));
}

// "20" or "20%", from 0 to 100; anything else is said, and there is no limit.
void SetMaxDrop(std::string_view value, std::int64_t lineNumber, Configuration& configuration) {
    std::string_view digits = value;
    if (!digits.empty() && digits.back() == '%') digits.remove_suffix(1);
    const bool number = !digits.empty() && digits.size() <= 3 &&
                        digits.find_first_not_of("0123456789") == std::string_view::npos;
    const std::int32_t percent = number ? ParseDecimal(digits) : -1;
    configuration.settings.maxDropPercent = percent <= 100 ? percent : -1;
    if (number && percent <= 100) return;
    std::string text = "maxdrop ";
    AppendShowingTabs(text, value);
    text += " ist kein Prozentsatz von 0 bis 100 - keine Grenze !";
    configuration.warnings.push_back(
        Warning::AtLine(WarningKind::MaxDropValue, std::move(text), value, lineNumber));
}

}  // namespace

void ApplySettingsLine(std::string_view line, std::int64_t lineNumber,
                       Configuration& configuration) {
    WordCursor cursor{line};
    std::string_view key;
    std::string_view value;
    if (!TakeToken(cursor, key)) return;
    CheckKeyForTab(key, lineNumber, configuration);
    if (!IsKey(key)) {
        CheckKeyForSlip(key, lineNumber, configuration);
        return;
    }
    if (!TakeToken(cursor, value)) return;

    Settings& settings = configuration.settings;
    if (EqualsNoCase(key, "squishcfg")) {
        SetPath("squishcfg", settings.tosserConfigPath, value, lineNumber, configuration);
    } else if (EqualsNoCase(key, "maxctl")) {
        SetPath("maxctl", settings.systemControlPath, value, lineNumber, configuration);
    } else if (EqualsNoCase(key, "zebcfg")) {
        SetPath("zebcfg", settings.areaListPath, value, lineNumber, configuration);
    } else if (EqualsNoCase(key, "echoctl")) {
        SetPath("echoctl", settings.areaControlPath, value, lineNumber, configuration);
    } else if (EqualsNoCase(key, "origin")) {
        settings.originText = value;
        settings.originLine = lineNumber;
        UnderscoresToSpaces(settings.originText);
        CheckOriginRest(value, Rest(cursor), lineNumber, configuration);
    } else if (EqualsNoCase(key, "DPUNKT")) {
        // No value switches the removal off again.
        if (EqualsNoCase(value, "KILL")) settings.stripColonPrefix = true;
    } else if (EqualsNoCase(key, "DESC")) {
        if (EqualsNoCase(value, "TAG+DESC")) {
            settings.descriptionMode = DescriptionMode::TagAndDescription;
        } else if (EqualsNoCase(value, "TAG")) {
            settings.descriptionMode = DescriptionMode::Tag;
        }
    } else if (EqualsNoCase(key, "format")) {
        settings.format = value;
        configuration.formats.emplace_back(value);
    } else if (EqualsNoCase(key, "PAD")) {
        settings.padWidth = ParseDecimal(value);
        CapPadWidth(value, lineNumber, configuration);
    } else if (EqualsNoCase(key, "group")) {
        ReadGroupLine(value, cursor, lineNumber, configuration.groupRules, configuration.warnings);
    } else if (EqualsNoCase(key, "override")) {
        ReadOverrideLine(value, cursor, lineNumber, configuration.overrideRules,
                         configuration.warnings);
    } else if (EqualsNoCase(key, "fidoconfig")) {
        SetPath("fidoconfig", settings.fidoconfigPath, value, lineNumber, configuration);
    } else if (EqualsNoCase(key, "arealist")) {
        if (EqualsNoCase(value, "fidoconfig")) {
            settings.areaListFromFidoconfig = true;
        } else {
            settings.areaListFromFidoconfig = false;
            if (!EqualsNoCase(value, "zebverw")) {
                std::string text = "arealist ";
                AppendShowingTabs(text, value);
                text += " unbekannt - ZEBCFG wird gelesen !";
                configuration.warnings.push_back(Warning::AtLine(
                    WarningKind::UnknownAreaList, std::move(text), value, lineNumber));
            }
        }
    } else if (EqualsNoCase(key, "codepage")) {
        SetCodePage(value, lineNumber, configuration);
    } else if (EqualsNoCase(key, "log")) {
        SetPath("log", settings.logPath, value, lineNumber, configuration);
    } else if (EqualsNoCase(key, "loglevel")) {
        settings.logLevels = value;
        settings.logLevelsLine = lineNumber;
    } else if (EqualsNoCase(key, "maxdrop")) {
        SetMaxDrop(value, lineNumber, configuration);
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
    if (reader.Failed()) result.readError = reader.ReadError();
    return result;
}

}  // namespace tarnvex
