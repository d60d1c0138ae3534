#include "config/settings.h"

#include "common/line_reader.h"
#include "common/text.h"

namespace tarnvex {

void ApplySettingsLine(std::string_view line, std::int32_t lineNumber,
                       Configuration& configuration) {
    WordCursor cursor{line};
    std::string_view key;
    std::string_view value;
    if (!TakeToken(cursor, key) || !TakeToken(cursor, value)) return;

    Settings& settings = configuration.settings;
    if (EqualsNoCase(key, "squishcfg")) {
        settings.tosserConfigPath = value;
    } else if (EqualsNoCase(key, "maxctl")) {
        settings.systemControlPath = value;
    } else if (EqualsNoCase(key, "zebcfg")) {
        settings.areaListPath = value;
    } else if (EqualsNoCase(key, "echoctl")) {
        settings.areaControlPath = value;
    } else if (EqualsNoCase(key, "origin")) {
        settings.originText = value;
        UnderscoresToSpaces(settings.originText);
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
    } else if (EqualsNoCase(key, "group")) {
        ReadGroupLine(value, cursor, lineNumber, configuration.groupRules);
    } else if (EqualsNoCase(key, "override")) {
        ReadOverrideLine(value, cursor, lineNumber, configuration.overrideRules);
    } else if (EqualsNoCase(key, "log")) {
        settings.logPath = value;
    } else if (EqualsNoCase(key, "loglevel")) {
        settings.logLevels = value;
    }
}

std::optional<Configuration> ReadSettings(std::istream& stream) {
    Configuration configuration;
    LineReader reader{stream, kConfigLineLimit};
    std::string line;
    while (reader.ReadLine(line)) {
        StripNewline(line);
        ApplySettingsLine(line, reader.LineNumber(), configuration);
    }
    if (reader.Failed()) return std::nullopt;
    return configuration;
}

}  // namespace tarnvex
