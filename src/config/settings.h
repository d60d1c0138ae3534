// The converter configuration: settings, group rules and override rules, read once per run.
#pragma once

#include <cstdint>
#include <forward_list>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "config/rules.h"

namespace tarnvex {

enum class DescriptionMode { Description, Tag, TagAndDescription };

struct Settings {
    std::string configPath = "TARNVEX.CFG";
    std::string areaListPath = "ZEBVERW.CFG";
    std::string areaControlPath = "ECHOS.CTL";
    std::string tosserConfigPath = "SQUISH.CFG";
    std::string systemControlPath = "MAX.CTL";
    std::string systemName = "TARNVEX";
    std::string originText;  // empty: the run fills in the default
    std::int32_t padWidth = 0;
    DescriptionMode descriptionMode = DescriptionMode::Description;
    bool stripColonPrefix = false;
};

// Everything the converter configuration file yields. The rule lists hold their newest rule
// first, the reverse of the file.
struct Configuration {
    Settings settings;
    std::forward_list<GroupRule> groupRules;
    std::forward_list<OverrideRule> overrideRules;
};

// Applies one line of the configuration file (newline already cut off).
void ApplySettingsLine(std::string_view line, Configuration& configuration);

// Reads a whole configuration file; nothing when a read fails before its end.
std::optional<Configuration> ReadSettings(std::istream& stream);

}  // namespace tarnvex
