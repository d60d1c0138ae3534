#include "areas/convert.h"

namespace tarnvex {
namespace {

std::string_view AddressAt(const AddressList& addresses, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= addresses.size()) return {};
    return addresses[static_cast<std::size_t>(index)];
}

}  // namespace

Conversion::Conversion(const Configuration& readConfiguration, const AddressList& systemAddresses,
                       const AreaFormat& areaFormat)
    : configuration(readConfiguration),
      addresses(systemAddresses),
      format(areaFormat),
      overrides(readConfiguration.overrideRules) {
    for (const GroupRule& rule : readConfiguration.groupRules) {
        rulesOfLetter[static_cast<unsigned char>(ToUpperAscii(rule.letter))].push_back(
            groupRules.size());
        groupRules.push_back(GroupRuleCount{&rule});
    }
}

void ConvertArea(const AreaLine& area, const TosserIndex& tosser, Conversion& conversion,
                 std::string& out, AreaOutcome& outcome) {
    outcome.blocks.clear();
    outcome.blocksLeftOut = 0;
    outcome.warnings.clear();
    // The override depends on the tag alone: found once for all group rules of the area, and
    // for an area left out as well, so that the log knows which rules applied.
    outcome.override = conversion.overrides.Find(area.tag);
    outcome.tosserLine = tosser.Find(area.tag);
    if (!outcome.tosserLine) {
        outcome.leftOut = LeftOut::NotInTosser;
        return;
    }
    const TosserArea tosserArea =
        ParseTosserLine(tosser.Text(*outcome.tosserLine), conversion.addresses);
    if (tosserArea.messageBasePath.empty()) {
        outcome.leftOut = tosserArea.passthru ? LeftOut::Passthru : LeftOut::NoPath;
        return;
    }
    const auto group = static_cast<unsigned char>(ToUpperAscii(area.groupLetter));
    const std::vector<std::size_t>& rules = conversion.rulesOfLetter[group];
    if (rules.empty()) {
        outcome.leftOut = LeftOut::NoGroupRule;
        return;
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

    outcome.leftOut = LeftOut::None;
    for (const std::size_t position : rules) {
        GroupRuleCount& count = conversion.groupRules[position];
        const GroupRule& rule = *count.rule;
        ResolveGroupAttributes(area, rule, outcome.override, attributes);
        if (attributes.exclude) {
            outcome.leftOut = LeftOut::Excluded;
            return;
        }
        block.prefix = rule.prefix;
        block.number = ++count.blocksWritten;
        block.originAddress = AddressAt(conversion.addresses, attributes.addressIndex);
        if (conversion.format.writeBlock(out, block, outcome.warnings)) {
            outcome.blocks.push_back(WrittenBlock{&rule, block.number});
        } else {
            ++outcome.blocksLeftOut;
        }
    }
}

}  // namespace tarnvex
