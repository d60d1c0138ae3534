// The area control file: a header, then one block of keyword lines per published area and
// group rule. Every line ends with CR LF. The writers append to a buffer that the caller hands
// on to the file in large pieces.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/ftn_address.h"
#include "common/messages.h"
#include "common/version.h"
#include "config/rules.h"
#include "config/settings.h"

namespace tarnvex {

// Every line of the area control file ends so, on every platform.
constexpr std::string_view kLineEnd = "\r\n";

// The position among the read-only levels (kPrivilegeNames) of the level a read-only level
// letter names: the first whose name begins with it (exact case); kReadOnlyLevels when none.
inline std::size_t PrivilegeIndex(char level) {
    if (level == 0) return kReadOnlyLevels;
    for (std::size_t k = 0; k < kReadOnlyLevels; ++k) {
        if (kPrivilegeNames[k].name[0] == level) return k;
    }
    return kReadOnlyLevels;
}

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

// One block, resolved: everything a writer needs and nothing it must look up. The texts point
// into the area line, the tosser entry, the rules and the settings, which outlive it.
struct AreaBlock {
    std::string_view prefix;  // of the group rule
    std::int32_t number = 0;  // the rule's count of blocks, this one included
    std::int32_t padWidth = 0;
    DescriptionMode descriptionMode = DescriptionMode::Description;
    std::string_view tag;  // upper-cased
    std::string_view description;
    std::string_view messageBasePath;
    bool squishFormat = false;
    AreaAttributes attributes;
    // The address at `attributes.addressIndex` in the system control file; empty when the index
    // names none.
    std::string_view originAddress;
    char groupLetter = 0;  // of the group rule
    // The tosser's purge limits by count and by age; 0: none.
    std::int32_t renumMax = 0;
    std::int32_t renumDays = 0;
};

// "%CREATED BY TARNVEX <version> <credit>" and its line end: the header line of both formats,
// its credit in `language`; any credit is this program's to the readers.
void AppendCreatedByLine(std::string& out, Language language);

class BlockWriter;

// What a block shows of its area, as the description mode chooses: the description, the tag,
// or both ("TAG - description"); InfoTextSize bytes, at most InfoTextRoom.
void PutInfoText(BlockWriter& writer, const AreaBlock& block);
inline std::size_t InfoTextSize(const AreaBlock& block) {
    switch (block.descriptionMode) {
        case DescriptionMode::TagAndDescription:
            return block.tag.size() + 3 + block.description.size();
        case DescriptionMode::Tag:
            return block.tag.size();
        case DescriptionMode::Description:
            break;
    }
    return block.description.size();
}
std::size_t InfoTextRoom(const AreaBlock& block);

void WriteControlFileHeader(std::string& out, Language language);

// A number as a printf %0Nd (positive width) or %-Nd (negative width) conversion writes it.
void AppendPaddedNumber(std::string& out, std::int64_t number, std::int32_t padWidth);

// The name on a block's AREA line: the rule's prefix (a space for none), then its number.
// Maximus 2's name rule, kMaximus2Format's appendName.
void AppendAreaName(std::string& out, std::string_view prefix, std::int32_t number,
                    std::int32_t padWidth);

void WriteAreaBlock(std::string& out, const AreaBlock& block);

}  // namespace tarnvex
