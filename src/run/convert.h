// The road of one area from the area list to its blocks: tosser entry, override rule, then one
// resolved block per group rule of its letter.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "areas/area_block.h"
#include "areas/area_list.h"
#include "areas/attributes.h"
#include "bbsfiles/system_control.h"
#include "bbsfiles/tosser.h"
#include "config/settings.h"

namespace tarnvex {

// A group rule and the count of blocks written for it, which numbers them.
struct GroupRuleCount {
    const GroupRule* rule;
    std::int32_t blocksWritten = 0;
};

// What the conversion of the areas reads and the little it changes. The configuration and the
// addresses are only read; what changes is the count of blocks per group rule.
struct Conversion {
    const Configuration& configuration;
    const AddressList& addresses;
    OverrideIndex overrides;
    std::vector<GroupRuleCount> groupRules;  // in list order
    // For each group letter (upper-cased byte), its positions in `groupRules`, in list order: an
    // area visits its own rules only.
    std::array<std::vector<std::size_t>, 256> rulesOfLetter;

    Conversion(const Configuration& readConfiguration, const AddressList& systemAddresses);
};

// Appends the blocks of one area to `out` in the configured format: none when the tosser does
// not store it, when its group has no rule, or when an override rule excludes it. A Maximus 3
// block that SILT could not read whole is cut or left out with a warning on `console`; one left
// out still takes its number, so that the names of the others stay as in the 2.x file.
void ConvertArea(const AreaLine& area, const TosserIndex& tosser, Conversion& conversion,
                 std::string& out, std::ostream& console);

}  // namespace tarnvex
