// Group rules and override rules: how the areas of a group, and single areas picked by their
// tag, become area blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/text.h"
#include "common/warning.h"

namespace tarnvex {

constexpr std::int32_t kNoAddressIndex = -1;

struct AccessEntry {
    std::int32_t number = 0;
    std::string access;
};

struct GroupRule {
    std::int64_t line = 0;  // in the configuration file, for the run log
    char letter = 0;
    std::string group;  // the whole token; a fidoconfig's groups are words
    std::string prefix;
    std::string access;
    std::string originText;  // empty: the area keeps the origin text it has
    std::int32_t addressIndex = kNoAddressIndex;
    bool readOnly = false;
    char readOnlyLevel = 0;  // 0: no level
    bool publicOnly = false;
    bool realName = false;
    std::vector<AccessEntry> accessEntries;  // in line order
};

struct OverrideRule {
    std::int64_t line = 0;  // in the configuration file, for the run log
    std::string pattern;
    std::string originText;
    std::int32_t addressIndex = kNoAddressIndex;
    std::string access;  // empty: no change
    bool readOnly = false;
    char readOnlyLevel = 0;
    bool publicOnly = false;
    bool realName = false;
    bool exclude = false;
};

// An `areagroup` line: the group of the areas of the list that have none of their own and whose
// tag one of its patterns matches.
struct AreaGroupRule {
    std::int64_t line = 0;  // in the configuration file
    // One letter, as the area's group letter and, where groups are words, its group word.
    std::string letter;
    std::vector<std::string> patterns;  // in line order
};

// A pattern of `override` and `areagroup` lines: the text before its first "*" begins the tags
// it matches, without regard to case, so "*" matches every tag, and a pattern without "*" the tag
// it names and every longer tag that begins with it.
class TagPattern {
  public:
    explicit TagPattern(std::string_view pattern);

    // `tag` upper-cased, as the area list's tags are.
    bool Matches(std::string_view tag) const { return tag.substr(0, text_.size()) == text_; }
    // The text that counts, upper-cased.
    const std::string& Text() const { return text_; }

  private:
    std::string text_;
};

// Reads the rest of a `group` line behind its letter token. An incomplete line (no access or
// no prefix token) changes nothing; otherwise the new rule is appended to `groupRules`.
// An access that names no privilege of Maximus is kept as it stands, with one warning for the
// line.
void ReadGroupLine(std::string_view letterToken, WordCursor& options, std::int64_t line,
                   std::vector<GroupRule>& groupRules, std::vector<Warning>& warnings);

// Reads the rest of an `override` line behind its pattern token; always appends a rule.
// A line with nothing behind the pattern excludes the matching areas. Warns as ReadGroupLine.
void ReadOverrideLine(std::string_view pattern, WordCursor& options, std::int64_t line,
                      std::vector<OverrideRule>& overrideRules, std::vector<Warning>& warnings);

// Reads the rest of an `areagroup` line behind its letter token (empty for a line without one).
// A line without a pattern, or whose letter is not one letter or digit, is a warning and no rule.
void ReadAreaGroupLine(std::string_view letterToken, WordCursor& patterns, std::int64_t line,
                       std::vector<AreaGroupRule>& areaGroups, std::vector<Warning>& warnings);

// The privilege levels by name, with the Maximus versions that know each. The first
// kReadOnlyLevels are Maximus 2's levels lowest first, which an `r/oX` letter names (Maximus 3's
// sample access file orders its classes alike, Twit and Disgrace as aliases of Transient and
// Demoted).
struct PrivilegeName {
    std::string_view name;
    bool maximus2;
    bool maximus3;
};
inline constexpr PrivilegeName kPrivilegeNames[] = {
    {"Twit", true, true},       {"Disgrace", true, true}, {"Limited", true, true},
    {"Normal", true, true},     {"Worthy", true, true},   {"Privil", true, true},
    {"Favored", true, true},    {"Extra", true, true},    {"Clerk", true, true},
    {"AsstSysop", true, true},  {"Sysop", true, true},    {"Hidden", true, true},
    {"Transient", false, true}, {"Demoted", false, true}};
inline constexpr std::size_t kReadOnlyLevels = 9;

// Whether `access` names a privilege level of Maximus 2 or 3 (without regard to case).
bool IsPrivilegeName(std::string_view access);

}  // namespace tarnvex
