// What `tarnvex --init` makes of what it found on the disk: the TARNVEX.CFG it writes and what
// the console says, from values alone, so that each choice can be tried without files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/messages.h"

namespace tarnvex {

// An echo area of the tosser's as the choice of groups sees it.
struct InitArea {
    std::string tag;
    std::uint32_t zone = 0;  // of its uplink, else of its own address; 0: none known
};

// How the areas without a group of their own were given one.
enum class GroupBasis : std::uint8_t {
    None,    // no such areas
    Prefix,  // one letter per tag prefix shared by many areas, the rest one letter more
    Zone,    // one letter per zone
    All,     // one letter for all: neither told them apart
};

// One `areagroup` line: the first line whose pattern matches an area gives it its letter.
struct AreaGroupLine {
    char letter = 0;
    std::vector<std::string> patterns;
    std::int64_t areas = 0;  // of the areas it was made for
    std::uint32_t zone = 0;  // GroupBasis::Zone only
};

struct AreaGroups {
    GroupBasis basis = GroupBasis::None;
    std::vector<AreaGroupLine> lines;  // in the order they are to be written
};

// A prefix takes a letter of its own once this many areas share it.
constexpr std::int64_t kSharedPrefixAreas = 3;

// The tag up to and with its first `_`, `.` or `-`, where something follows; else empty.
std::string_view TagPrefix(std::string_view tag);

// The groups for `areas` (file order): by shared tag prefix where those hold more than half of
// the areas, else by zone where there are several, else one for all. Letters are the first of
// the prefix or of the group's first tag, else the next free one; `taken` are letters in use.
AreaGroups ChooseAreaGroups(const std::vector<InitArea>& areas, std::string_view taken = {});

// Where the system's files are.
enum class InitSystem : std::uint8_t { None, MaxCtl, Ng };
enum class InitTosser : std::uint8_t { None, Squish, Fidoconfig };

// What `--init` found, every path as the written file names it (relative to the folder where
// it lies below it).
struct InitSurvey {
    // The locale's, as --help's: of the console and the file written, which names it.
    Language language = Language::Deutsch;
    std::string folder;  // as the sysop gave it; "." for the current one
    std::string absoluteFolder;

    InitSystem system = InitSystem::None;
    std::string systemFile;   // MAX.CTL, or NG's config/maximus.toml
    std::string ngFolder;     // NG's system folder, "." for the folder itself
    std::string addressFile;  // where the addresses are: MAX.CTL or NG's matrix.toml
    std::size_t addresses = 0;
    std::string systemName;
    std::string formatName;    // the `format` value; empty: the default
    std::string formatReason;  // why, in the console's words
    // The format was chosen for an area file MAX.CTL includes: the new one must be included too.
    bool formatIncluded = false;
    bool areaFileIncluded = false;  // MAX.CTL includes ECHOS.CTL already

    InitTosser tosser = InitTosser::None;
    std::string tosserFile;
    std::string tosserReason;              // where it was found, in the console's words
    std::string tosserProblem;             // why it could not be read; empty: read
    std::vector<InitArea> areas;           // the tosser's echo areas that get a block, file order
    std::int64_t passthrough = 0;          // and those that get none
    std::vector<std::string> tosserFiles;  // every file it read, the main one first

    std::string areaList;         // ZEBVERW.CFG where there is one
    std::string areaListLetters;  // the groups its areas name, in first use
    std::int64_t areaListAreas = 0;
    std::vector<std::string> groupWords;  // a fidoconfig's `-g` words, in first use
    std::vector<InitArea> ungrouped;      // its areas without `-g`
    std::vector<std::string> echolists;
};

// The access and prefix a new `group` line gets.
constexpr std::string_view kInitAccess = "Normal";

// The groups `survey`'s areas need, where the area list gives them none.
AreaGroups InitAreaGroups(const InitSurvey& survey);

// The TARNVEX.CFG for `survey`, a comment above every line saying where it came from, lines
// ended by `lineEnd`.
std::string InitConfigText(const InitSurvey& survey, std::string_view lineEnd);

// What the console says: what was found, that `writtenFile` was written (none: nothing was),
// and what the sysop should look at.
std::string InitConsoleText(const InitSurvey& survey, std::string_view writtenFile);

// The drop-in for tarnvex.path and tarnvex.service: the tosser's files, absolute, and the folder
// the run starts in. Empty without a tosser.
std::string InitDropIn(const InitSurvey& survey, char separator);

}  // namespace tarnvex
