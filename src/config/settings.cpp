#include "config/settings.h"

#include <utility>

#include "common/line_reader.h"
#include "common/text.h"

namespace tarnvex {
namespace {

constexpr std::string_view kKeys[] = {"squishcfg", "maxctl", "zebcfg",   "echoctl",    "origin",
                                      "DPUNKT",    "DESC",   "format",   "PAD",        "group",
                                      "override",  "log",    "loglevel", "fidoconfig", "arealist"};
// The key of the guard against mass removal.
constexpr std::string_view kMaxDropKey = "maxdrop";

bool IsKey(std::string_view word) {
    for (const std::string_view key : kKeys) {
        if (EqualsNoCase(word, key)) return true;
    }
    return EqualsNoCase(word, kMaxDropKey);
}

// A tab is part of a word: "PAD<TAB>3" is no key. Said only where a key was meant.
void CheckKeyForTab(std::string_view key, std::int64_t lineNumber, Configuration& configuration) {
    const std::size_t tab = key.find('\t');
    if (tab == std::string_view::npos || !IsKey(key.substr(0, tab))) return;
    configuration.warnings.push_back(KeyWithTabWarning(key, lineNumber));
}

// A path keeps a tab as the name of a file that hardly anybody means.
void SetPath(std::string& path, std::string_view value, std::int64_t lineNumber,
             Configuration& configuration) {
    path = value;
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
    text += value;
    text += "\" - Rest \"";
    text += rest;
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
    if (!TakeToken(cursor, value)) return;

    Settings& settings = configuration.settings;
    if (EqualsNoCase(key, "squishcfg")) {
        SetPath(settings.tosserConfigPath, value, lineNumber, configuration);
    } else if (EqualsNoCase(key, "maxctl")) {
        SetPath(settings.systemControlPath, value, lineNumber, configuration);
    } else if (EqualsNoCase(key, "zebcfg")) {
        SetPath(settings.areaListPath, value, lineNumber, configuration);
    } else if (EqualsNoCase(key, "echoctl")) {
        SetPath(settings.areaControlPath, value, lineNumber, configuration);
    } else if (EqualsNoCase(key, "origin")) {
        settings.originText = value;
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
        SetPath(settings.fidoconfigPath, value, lineNumber, configuration);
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
    } else if (EqualsNoCase(key, "log")) {
        SetPath(settings.logPath, value, lineNumber, configuration);
    } else if (EqualsNoCase(key, "loglevel")) {
        settings.logLevels = value;
        settings.logLevelsLine = lineNumber;
    } else if (EqualsNoCase(key, kMaxDropKey)) {
        SetMaxDrop(value, lineNumber, configuration);
    }
}

std::optional<Configuration> ReadSettings(std::istream& stream) {
    Configuration configuration;
    LineReader reader{stream, kConfigLineLimit};
    std::string line;
    while (reader.ReadLine(line)) {
        if (reader.CutLength() > 0) configuration.warnings.push_back(LineCutWarning(reader));
        StripNewline(line);
        ApplySettingsLine(line, reader.LineNumber(), configuration);
    }
    if (reader.Failed()) return std::nullopt;
    return configuration;
}

}  // namespace tarnvex
