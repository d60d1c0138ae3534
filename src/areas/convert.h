// The road of one area from the area list to its blocks: tosser entry, override rule, then one
// resolved block per group rule of its letter.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "areas/area_format.h"
#include "areas/area_list.h"
#include "areas/attributes.h"
#include "bbsfiles/system_control.h"
#include "bbsfiles/tosser.h"
#include "common/warning.h"
#include "config/settings.h"

namespace tarnvex {

// A group rule and the count of blocks written for it, which numbers them.
struct GroupRuleCount {
    const GroupRule* rule;
    std::int32_t blocksWritten = 0;
};

// What the conversion of the areas reads, and the one thing it changes: the count of blocks per
// group rule. The rest is the read-only configuration and lookups built from it once.
struct Conversion {
    const Configuration& configuration;
    const AddressList& addresses;
    const AreaFormat& format;
    OverrideIndex overrides;
    std::vector<GroupRuleCount> groupRules;  // in list order
    // For each group letter (upper-cased byte), its positions in `groupRules`, in list order: an
    // area visits its own rules only.
    std::array<std::vector<std::size_t>, 256> rulesOfLetter;

    Conversion(const Configuration& readConfiguration, const AddressList& systemAddresses,
               const AreaFormat& areaFormat);
};

// Why an area got no block, in the order the pipeline finds out.
enum class LeftOut : std::uint8_t { None, NotInTosser, NoPath, Passthru, NoGroupRule, Excluded };
constexpr std::size_t kLeftOutReasons = static_cast<std::size_t>(LeftOut::Excluded) + 1;

// A block as its area control file names it: the rule that wrote it and its number.
struct WrittenBlock {
    const GroupRule* rule = nullptr;
    std::int32_t number = 0;
};

// Everything that became of one area. One value is reused from area to area, so that its lists
// keep their capacity.
struct AreaOutcome {
    LeftOut leftOut = LeftOut::None;         // None: it got a block per group rule of its letter
    std::optional<std::size_t> tosserLine;   // its position in the TosserIndex
    const OverrideRule* override = nullptr;  // the rule for its tag, whatever became of it
    std::vector<WrittenBlock> blocks;        // in the order written
    std::int32_t blocksLeftOut = 0;  // blocks the format could not carry; they keep their number
    std::vector<Warning> warnings;   // about its blocks, without file and line
};

// Appends the blocks of one area to `out` in the conversion's format and says in `outcome` what
// it did: no block when the tosser does not store the area, when its group has no rule, or when
// an override rule excludes it. A block the format cannot carry still takes its number, so that
// the names of the others stay as in a Maximus 2 file.
void ConvertArea(const AreaLine& area, const TosserIndex& tosser, Conversion& conversion,
                 std::string& out, AreaOutcome& outcome);

}  // namespace tarnvex
