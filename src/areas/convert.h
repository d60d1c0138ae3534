// The road of one area from the area list to its blocks: tosser entry, override rule, then one
// resolved block per group rule of its letter.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "areas/area_list.h"
#include "areas/attributes.h"
#include "bbsfiles/system_control.h"
#include "bbsfiles/tosser_source.h"
#include "common/tag_table.h"
#include "common/warning.h"
#include "config/settings.h"
#include "formats/area_format.h"

namespace tarnvex {

// A group rule and the count of blocks written for it, which numbers them.
struct GroupRuleCount {
    const GroupRule* rule;
    std::int32_t blocksWritten = 0;
    bool mayShareNames = false;  // another rule may write one of its names (RulesThatMayShareNames)
};

// What the conversion of the areas reads, and the one thing it changes: the count of blocks per
// group rule. The rest is the read-only configuration and lookups built from it once.
struct Conversion {
    const Configuration& configuration;
    const AddressList& addresses;
    const AreaFormat& format;
    // `addresses`, read once for the tosser's lookups and the writer.
    AddressTable addressTable;
    // The format's writer for this run, made from the configuration and the addresses.
    std::unique_ptr<AreaWriter> writer;
    OverrideIndex overrides;
    std::vector<GroupRuleCount> groupRules;  // in file order
    // For each group letter (upper-cased byte), its positions in `groupRules`, ascending: an area
    // visits its own rules only.
    std::array<std::vector<std::size_t>, 256> rulesOfLetter;
    // With groups that are words (a fidoconfig's area list): the same by the whole word,
    // without regard to case; the letters are not used then.
    bool groupsAreWords = false;
    std::vector<std::string_view> groupWords;  // each word once, as its first rule spells it
    std::vector<std::vector<std::size_t>> rulesOfWord;  // by position in `groupWords`
    TagTable wordTable;
    // A tosser file without any address is said once, since it holds for every area alike.
    bool withoutAddressSaid = false;
    // Of the rules that may share names, each name written so far, upper-cased behind the
    // writer's NameSpace, with the tag of its area.
    std::unordered_map<std::string, std::string> sharedNames;
    std::string nameKey;  // reused
    // An area's tag and description in the BBS's code page, where they came in UTF-8; reused.
    std::string tagInCodePage;
    std::string descriptionInCodePage;

    // `old`: the file the run replaces, for a format that merges with it; null: none.
    // `origin`: where `systemAddresses` came from.
    Conversion(const Configuration& readConfiguration, const AddressList& systemAddresses,
               const AreaFormat& areaFormat, const OldAreaFile* old = nullptr,
               AddressOrigin origin = {});

    // The positions in `groupRules` of the rules for the area's group, ascending.
    const std::vector<std::size_t>& RulesFor(const AreaLine& area) const;
};

// Why an area got no block, in the order the pipeline finds out.
enum class LeftOut : std::uint8_t {
    None,
    NotInTosser,
    NoPath,
    Passthru,
    NoGroupRule,
    Excluded,
    NoGroup,      // an area without a group: a fidoconfig's without -g, SQUISH.CFG's
    Jam,          // a JAM message base, which Maximus cannot read
    UnknownBase,  // a message base type the fidoconfig names and nobody knows
    KeptByHand,   // the file merged with holds the tag outside this program's part
    PathTooLong,  // a path longer than the format's file can hold
};
constexpr std::size_t kLeftOutReasons = static_cast<std::size_t>(LeftOut::PathTooLong) + 1;

// A block as its area control file names it: the rule that wrote it and its number.
struct WrittenBlock {
    const GroupRule* rule = nullptr;
    std::int32_t number = 0;
};

// Everything that became of one area. One value is reused from area to area, so that its lists
// keep their capacity.
struct AreaOutcome {
    LeftOut leftOut = LeftOut::None;         // None: it got a block per group rule of its letter
    std::optional<TosserEntry> entry;        // its entry in the tosser's configuration
    const OverrideRule* override = nullptr;  // the rule for its tag, whatever became of it
    std::vector<WrittenBlock> blocks;        // in the order written
    std::int32_t blocksLeftOut = 0;  // blocks the format could not carry; they keep their number
    std::vector<Warning> warnings;   // about its blocks, without file and line
};

// Appends the blocks of one area to `out` in the conversion's format and says in `outcome` what
// it did: no block when the tosser does not store the area (none, passthrough, no usable path, a
// JAM or unknown message base), when it has no group (no word, no letter), when its group has
// no rule, or when an override rule excludes it. A tag or description in UTF-8 is written in the
// code page of the settings, after the tosser has been searched for the tag as read. A block the
// format cannot carry still takes its number, so that the names of the others stay as in a
// Maximus 2 file.
void ConvertArea(const AreaLine& area, const TosserSource& tosser, Conversion& conversion,
                 std::string& out, AreaOutcome& outcome);
// The same for an area of the tosser's own list, whose `entry` the list has at hand: the tosser
// is not searched for its tag again.
void ConvertTosserArea(const AreaLine& area, const TosserEntry& entry, const TosserSource& tosser,
                       Conversion& conversion, std::string& out, AreaOutcome& outcome);

}  // namespace tarnvex
