// The road of one area from the area list to its blocks: tosser entry, override rule, then one
// resolved block per group rule of its letter.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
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

// A block as the run log names it: the rule that wrote it and its number.
struct WrittenBlock {
    const GroupRule* rule = nullptr;
    std::int32_t number = 0;
};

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
    // Set by a run that logs every block: the blocks of the last area converted.
    bool recordBlocks = false;
    std::vector<WrittenBlock> blocksOfArea;
    // The console's warnings about the last area's Maximus 3 blocks, for the log.
    std::vector<std::string> warningsOfArea;

    Conversion(const Configuration& readConfiguration, const AddressList& systemAddresses);
};

// Why an area got no block, in the order the pipeline finds out.
enum class LeftOut { None, NotInTosser, NoPath, Passthru, NoGroupRule, Excluded };

// What became of one area, for the run to report.
struct AreaOutcome {
    LeftOut leftOut = LeftOut::None;        // None: it got a block per group rule of its letter
    std::optional<std::size_t> tosserLine;  // its position in the TosserIndex
    // The override rule is looked up only for an area with a path and a group rule.
    bool overrideLookedUp = false;
    const OverrideRule* override = nullptr;
    std::int32_t blocksLeftOut = 0;  // Maximus 3 blocks with a value SILT could not read
};

// Appends the blocks of one area to `out` in the configured format: none when the tosser does
// not store it, when its group has no rule, or when an override rule excludes it; returns which.
// A Maximus 3 block that SILT could not read whole is cut or left out with a warning on
// `console`; one left out still takes its number, so that the names of the others stay as in the
// 2.x file.
AreaOutcome ConvertArea(const AreaLine& area, const TosserIndex& tosser, Conversion& conversion,
                        std::string& out, std::ostream& console);

}  // namespace tarnvex
