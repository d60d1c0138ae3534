#include "areas/attributes.h"

#include "common/text.h"

namespace tarnvex {

const OverrideRule* FindOverride(std::string_view tag,
                                 const std::forward_list<OverrideRule>& overrideRules) {
    for (const OverrideRule& rule : overrideRules) {
        const std::string_view pattern = rule.pattern;
        if (StartsWithNoCase(tag, pattern.substr(0, pattern.find('*')))) return &rule;
    }
    return nullptr;
}

void ResolveGroupAttributes(const AreaLine& area, const GroupRule& rule,
                            const std::forward_list<OverrideRule>& overrideRules,
                            AreaAttributes& attributes) {
    attributes.access = rule.access;
    if (area.accessNumber != kNoAccessNumber) {
        // Every entry is visited, so of equal numbers the last in the list (the leftmost on the
        // line) wins.
        for (const AccessEntry& entry : rule.accessEntries) {
            if (entry.number == area.accessNumber) attributes.access = entry.access;
        }
    }
    attributes.exclude = false;
    attributes.publicOnly = rule.publicOnly;
    attributes.realName = rule.realName;
    attributes.readOnly = rule.readOnly;
    attributes.readOnlyLevel = rule.readOnlyLevel;
    if (rule.addressIndex != kNoAddressIndex) attributes.addressIndex = rule.addressIndex;
    if (!rule.originText.empty()) attributes.originText = rule.originText;

    const OverrideRule* override = FindOverride(area.tag, overrideRules);
    if (override == nullptr) return;
    // The override replaces every flag, also those it leaves off.
    attributes.publicOnly = override->publicOnly;
    attributes.realName = override->realName;
    attributes.readOnly = override->readOnly;
    attributes.readOnlyLevel = override->readOnlyLevel;
    attributes.exclude = override->exclude;
    if (!override->access.empty()) attributes.access = override->access;
    if (!override->originText.empty()) {
        attributes.originText = override->originText;
        if (override->addressIndex != kNoAddressIndex) {
            attributes.addressIndex = override->addressIndex;
        }
    }
}

void GenerateAreaBlocks(const AreaLine& area, Configuration& configuration, TosserIndex& tosser,
                        const AddressList& addresses, std::ostream& out) {
    AreaAttributes attributes;
    attributes.originText = configuration.settings.originText;
    const TosserArea tosserArea = LookupTosserArea(tosser, area.tag, addresses);
    attributes.addressIndex = tosserArea.addressIndex;
    if (tosserArea.messageBasePath.empty()) return;

    const char group = ToUpperAscii(area.groupLetter);
    for (GroupRule& rule : configuration.groupRules) {
        if (ToUpperAscii(rule.letter) != group) continue;
        ResolveGroupAttributes(area, rule, configuration.overrideRules, attributes);
        if (attributes.exclude) return;
        WriteAreaBlock(out, rule, area, tosserArea, attributes, configuration.settings);
    }
}

}  // namespace tarnvex
