#include "run/convert.h"

#include <iterator>
#include <optional>

namespace tarnvex {
namespace {

std::string_view AddressAt(const AddressList& addresses, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= addresses.size()) return {};
    return addresses[static_cast<std::size_t>(index)];
}

}  // namespace

Conversion::Conversion(const Configuration& readConfiguration, const AddressList& systemAddresses)
    : configuration(readConfiguration),
      addresses(systemAddresses),
      overrides(BuildOverrideIndex(readConfiguration.overrideRules)),
      blocksWritten(static_cast<std::size_t>(std::distance(readConfiguration.groupRules.begin(),
                                                           readConfiguration.groupRules.end()))) {}

void ConvertArea(const AreaLine& area, const TosserIndex& tosser, Conversion& conversion,
                 std::string& out) {
    const Settings& settings = conversion.configuration.settings;
    const TosserArea tosserArea = LookupTosserArea(tosser, area.tag, conversion.addresses);
    if (tosserArea.messageBasePath.empty()) return;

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

    // The override depends on the tag alone: found once for all group rules of the area.
    std::optional<const OverrideRule*> override;
    const char group = ToUpperAscii(area.groupLetter);
    std::size_t position = 0;
    for (const GroupRule& rule : conversion.configuration.groupRules) {
        std::int32_t& written = conversion.blocksWritten[position++];
        if (ToUpperAscii(rule.letter) != group) continue;
        if (!override) override = FindOverride(area.tag, conversion.overrides);
        ResolveGroupAttributes(area, rule, *override, attributes);
        if (attributes.exclude) return;
        block.prefix = rule.prefix;
        block.number = ++written;
        block.originAddress = AddressAt(conversion.addresses, attributes.addressIndex);
        WriteAreaBlock(out, block);
    }
}

}  // namespace tarnvex
