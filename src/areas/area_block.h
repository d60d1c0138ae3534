// The area control file: a header, then one block of keyword lines per published area and
// group rule. Every line ends with CR LF. The writers append to a buffer that the caller hands
// on to the file in large pieces.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "areas/area_list.h"
#include "bbsfiles/tosser.h"
#include "config/rules.h"
#include "config/settings.h"

namespace tarnvex {

constexpr std::string_view kProgramName = "TARNVEX";
constexpr std::string_view kProgramVersion = "1.01";
constexpr std::string_view kProgramCredit = "Echomail-Bereichsgenerator";

// Read-only levels, lowest first; a level letter names the first entry it begins with.
constexpr std::array<std::string_view, 9> kPrivilegeNames = {
    "Twit", "Disgrace", "Limited", "Normal", "Worthy", "Privil", "Favored", "Extra", "Clerk"};

// The attributes of one block. The texts point into the settings and rules, which outlive it.
struct AreaAttributes {
    std::string_view access;
    bool publicOnly = false;
    bool realName = false;
    bool readOnly = false;
    char readOnlyLevel = 0;  // 0: no level
    bool exclude = false;
    std::int32_t addressIndex = 0;
    std::string_view originText;  // empty: no Origin line
};

void WriteControlFileHeader(std::string& out);

// Raises the rule's area counter and writes the block numbered with it.
void WriteAreaBlock(std::string& out, GroupRule& rule, const AreaLine& area,
                    const TosserArea& tosserArea, const AreaAttributes& attributes,
                    const Settings& settings);

}  // namespace tarnvex
