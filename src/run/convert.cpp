/*
 * Turns one area into blocks, one for each group rule of its letter, and appends their text to the
 * caller's string. One Conversion serves the whole run, because its counters carry the block
 * numbers from area to area. Tosser line, path and group rules are checked in turn, and the first
 * that is missing ends the call with its reason in the outcome. The lists about the last area must
 * be read before the next call clears them.
 */
#include "run/convert.h"

#include <algorithm>
#include <iterator>

#include "areas/msgarea_block.h"

namespace tarnvex {
namespace {

// An index below 0 or past the end gives an empty view: with two addresses, only 0 and 1 name one.
std::string_view AddressAt(const AddressList& addresses, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= addresses.size()) return {};
    return addresses[static_cast<std::size_t>(index)];
}

}  // namespace

Conversion::Conversion(const Configuration& readConfiguration, const AddressList& systemAddresses)
    : configuration(readConfiguration),
      addresses(systemAddresses),
      overrides(BuildOverrideIndex(readConfiguration.overrideRules)) {
    for (const GroupRule& rule : readConfiguration.groupRules) {
        // The size before the push is the position the rule is about to get: letters a, B, A put 0
        // and 2 in the list of 'A'. The entries point into the configuration, whose rules must
        // stay where they are.
        rulesOfLetter[static_cast<unsigned char>(ToUpperAscii(rule.letter))].push_back(
            groupRules.size());
        groupRules.push_back(GroupRuleCount{&rule});
    }
}

AreaOutcome ConvertArea(const AreaLine& area, const TosserIndex& tosser, Conversion& conversion,
                        std::string& out, std::ostream& console) {
    AreaOutcome outcome;
    if (conversion.recordBlocks) conversion.blocksOfArea.clear();
    if (!conversion.warningsOfArea.empty()) conversion.warningsOfArea.clear();
    outcome.tosserLine = tosser.Find(area.tag);
    if (!outcome.tosserLine) {
        outcome.leftOut = LeftOut::NotInTosser;
        return outcome;
    }
    const TosserArea tosserArea =
        ParseTosserLine(tosser.Text(*outcome.tosserLine), conversion.addresses);
    // Passthru only picks the reason here; a passthru area with a path goes on.
    if (tosserArea.messageBasePath.empty()) {
        outcome.leftOut = tosserArea.passthru ? LeftOut::Passthru : LeftOut::NoPath;
        return outcome;
    }

    const Settings& settings = conversion.configuration.settings;
    AreaBlock block;
    block.padWidth = settings.padWidth;
    block.descriptionMode = settings.descriptionMode;
    block.tag = area.tag;
    block.description = area.description;
    block.messageBasePath = tosserArea.messageBasePath;
    block.squishFormat = tosserArea.squishFormat;
    AreaAttributes& attributes = block.attributes;
    attributes.originText = settings.originText;
    attributes.addressIndex = tosserArea.addressIndex;

    // The cast keeps a letter above 127 from becoming a negative index.
    const auto group = static_cast<unsigned char>(ToUpperAscii(area.groupLetter));
    const std::vector<std::size_t>& rules = conversion.rulesOfLetter[group];
    if (rules.empty()) {
        outcome.leftOut = LeftOut::NoGroupRule;
        return outcome;
    }
    // The override depends on the tag alone: found once for all group rules of the area.
    outcome.override = FindOverride(area.tag, conversion.overrides);
    outcome.overrideLookedUp = true;
    for (const std::size_t position : rules) {
        GroupRuleCount& count = conversion.groupRules[position];
        const GroupRule& rule = *count.rule;
        ResolveGroupAttributes(area, rule, outcome.override, attributes);
        if (attributes.exclude) {
            outcome.leftOut = LeftOut::Excluded;
            return outcome;
        }
        block.prefix = rule.prefix;
        // Counted before the write: after 4 blocks this one is 5, and the next is 6 even if this
        // one is left out.
        block.number = ++count.blocksWritten;
        block.originAddress = AddressAt(conversion.addresses, attributes.addressIndex);
        if (settings.format == OutputFormat::Max3) {
            const MsgAreaResult result = WriteMsgAreaBlock(out, block);
            if (!result.Clean()) {
                // Printed first, since the move below empties the strings of their text.
                std::vector<std::string> warnings = MsgAreaWarnings(block, result);
                PrintMsgAreaWarnings(console, warnings);
                std::move(warnings.begin(), warnings.end(),
                          std::back_inserter(conversion.warningsOfArea));
            }
            if (!result.Written()) {
                ++outcome.blocksLeftOut;
                continue;
            }
        } else {
            WriteAreaBlock(out, block);
        }
        if (conversion.recordBlocks) conversion.blocksOfArea.push_back({&rule, block.number});
    }
    return outcome;
}

}  // namespace tarnvex
