#include "areas/attributes.h"

#include <algorithm>

namespace tarnvex {

OverrideIndex BuildOverrideIndex(const std::forward_list<OverrideRule>& overrideRules) {
    OverrideIndex index;
    std::size_t position = 0;
    for (const OverrideRule& rule : overrideRules) {
        const std::string_view pattern = rule.pattern;
        const std::string_view prefix = pattern.substr(0, pattern.find('*'));
        // Of rules with the same text the first in the list stays.
        const OverrideIndex::Prefix key{prefix, NoCaseHash{}(prefix)};
        if (index.firstOfPrefix.emplace(key, OverrideIndex::Entry{position, &rule}).second) {
            index.lengths.push_back(prefix.size());
        }
        ++position;
    }
    std::sort(index.lengths.begin(), index.lengths.end());
    index.lengths.erase(std::unique(index.lengths.begin(), index.lengths.end()),
                        index.lengths.end());
    return index;
}

const OverrideRule* FindOverride(std::string_view tag, const OverrideIndex& overrides) {
    const OverrideIndex::Entry* best = nullptr;
    std::uint64_t hash = kNoCaseHashStart;
    std::size_t hashed = 0;
    for (std::size_t length : overrides.lengths) {
        if (length > tag.size()) break;
        for (; hashed < length; ++hashed)
            hash = NoCaseHashAdd(hash, tag[hashed]);
        const OverrideIndex::Prefix key{tag.substr(0, length), static_cast<std::size_t>(hash)};
        const auto found = overrides.firstOfPrefix.find(key);
        if (found != overrides.firstOfPrefix.end() &&
            (best == nullptr || found->second.position < best->position)) {
            best = &found->second;
        }
    }
    return best == nullptr ? nullptr : best->rule;
}

void ResolveGroupAttributes(const AreaLine& area, const GroupRule& rule,
                            const OverrideRule* override, AreaAttributes& attributes) {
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

}  // namespace tarnvex
