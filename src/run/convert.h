// The road of one area from the area list to its blocks: tosser entry, override rule, then one
// resolved block per group rule of its letter.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "areas/area_block.h"
#include "areas/area_list.h"
#include "areas/attributes.h"
#include "bbsfiles/system_control.h"
#include "bbsfiles/tosser.h"
#include "config/settings.h"

namespace tarnvex {

// What the conversion of the areas reads and the little it changes. The configuration and the
// addresses are only read; per group rule the run counts the blocks written, which number them.
struct Conversion {
    const Configuration& configuration;
    const AddressList& addresses;
    OverrideIndex overrides;
    std::vector<std::int32_t> blocksWritten;  // per group rule, in list order

    Conversion(const Configuration& readConfiguration, const AddressList& systemAddresses);
};

// Appends the blocks of one area to `out`: none when the tosser does not store it, when its
// group has no rule, or when an override rule excludes it.
void ConvertArea(const AreaLine& area, const TosserIndex& tosser, Conversion& conversion,
                 std::string& out);

}  // namespace tarnvex
