// The converter configuration: settings, group rules and override rules, read once per run.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/codepage.h"
#include "common/line_reader.h"
#include "common/messages.h"
#include "common/warning.h"
#include "config/rules.h"

namespace tarnvex {

enum class DescriptionMode { Description, Tag, TagAndDescription };

// Where the areas come from: the area manager's list, the fidoconfig's areas or SQUISH.CFG's.
enum class AreaListSource { Zebverw, Fidoconfig, Squish };

// A division of Maximus NG's area file that takes the areas of one group letter (0: of the
// groups without a division of their own).
struct DivisionRule {
    char letter = 0;
    std::string key;
    std::string name;
    std::string access;  // empty: none
    std::int64_t line = 0;
};

struct Settings {
    std::string configPath = "TARNVEX.CFG";
    std::string areaListPath = "ZEBVERW.CFG";
    std::string areaControlPath = "ECHOS.CTL";
    std::string tosserConfigPath = "SQUISH.CFG";
    std::string systemControlPath = "MAX.CTL";
    std::string systemName = "TARNVEX";
    std::string originText;       // empty: the run fills in the default
    std::int64_t originLine = 0;  // of the `origin` line that set it; 0: the default
    std::int32_t padWidth = 0;
    DescriptionMode descriptionMode = DescriptionMode::Description;
    bool stripColonPrefix = false;
    // The vocabulary of the area control file, by the name of its writer: the last `format`
    // value; one that names no writer means the default, "max2".
    std::string format = "max2";
    // The Husky tosser's configuration, read instead of the tosser configuration; empty: none.
    std::string fidoconfigPath;
    AreaListSource areaList = AreaListSource::Zebverw;
    std::string logPath;             // empty: no run log
    std::string logLevels = "!+-#";  // the level characters the log keeps
    std::int64_t logLevelsLine = 0;  // of the `loglevel` line that set them; 0: the default
    // What the BBS shows its texts in: UTF-8 descriptions, tags and origins are turned into it.
    CodePage codePage = CodePage::Cp437;
    // What the console speaks; the log speaks English whatever it is.
    Language language = Language::Deutsch;
    // The largest share, in percent, of the replaced file's areas a run may remove; -1: no limit.
    std::int32_t maxDropPercent = -1;
    // Maximus NG's system folder, whose TOML files stand in for MAX.CTL; empty: none. The run
    // puts the paths of those files below it.
    std::string maximusNgPath;
    std::string ngSystemPath;
    std::string ngMatrixPath;
    std::string ngAccessPath;
    // `sys_path` of NG's `maximus.toml`, which relative paths of its area file are below; empty:
    // none read.
    std::string ngSysPath;
    // The networks' echolists, whose descriptions the areas of the list without one take: in
    // file order, the first that has a tag counts.
    std::vector<std::string> echolistPaths;
    // Where Maximus NG puts the areas of groups without a `division` line.
    DivisionRule echoDivision{0, "echomail", "Echomail", {}, 0};
};

// The file the areas are listed in: ZEBVERW.CFG, the fidoconfig or SQUISH.CFG.
const std::string& AreaListPath(const Settings& settings);

// A path as a key of the configuration file set it, for the run to check its form.
struct PathValue {
    std::string_view key;  // as the key list spells it
    std::string path;
    std::int64_t line = 0;
};

// Everything the converter configuration file yields.
struct Configuration {
    Settings settings;
    std::vector<GroupRule> groupRules;        // in file order
    std::vector<OverrideRule> overrideRules;  // in file order
    std::vector<AreaGroupRule> areaGroups;    // in file order
    // One per group letter (upper-cased), the last line of a letter in force; in file order.
    std::vector<DivisionRule> divisions;
    // The value of every `format` line, in file order, for the run to check.
    std::vector<std::string> formats;
    // The paths the file sets, one per key, with the line in force; every `echolist` line.
    std::vector<PathValue> paths;
    // What was read otherwise than most likely meant, in file order, each with its line.
    std::vector<Warning> warnings;
};

// The warnings of the rules' access levels against `levels` (names and aliases, without
// case) in place of Maximus's privileges: one per line, in file order, at the configuration.
std::vector<Warning> UnknownAccessWarnings(const Configuration& configuration,
                                           const std::vector<std::string>& levels);

// Applies one line of the configuration file (newline already cut off); `lineNumber` counts
// from 1 and goes into the rules and warnings the line makes.
void ApplySettingsLine(std::string_view line, std::int64_t lineNumber,
                       Configuration& configuration);

// Reads a whole configuration file; after a read that fails before its end, what came before.
ReadResult<Configuration> ReadSettings(std::istream& stream);

}  // namespace tarnvex
