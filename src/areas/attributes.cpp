#include "areas/attributes.h"

#include <algorithm>
#include <utility>

namespace tarnvex {

namespace {

// Byte order (unsigned) of the tag upper-cased against a key that already is.
bool TagBeforeKey(std::string_view tag, std::string_view key) {
    const std::size_t common = std::min(tag.size(), key.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto a = static_cast<unsigned char>(ToUpperAscii(tag[i]));
        const auto b = static_cast<unsigned char>(key[i]);
        if (a != b) return a < b;
    }
    return tag.size() < key.size();
}

}  // namespace

OverrideIndex::OverrideIndex(const std::vector<OverrideRule>& rules) {
    std::size_t position = 0;
    for (const OverrideRule& rule : rules) {
        Key key;
        key.text = TagPattern(rule.pattern).Text();
        key.last = &rule;
        key.position = position++;
        keys_.push_back(std::move(key));
    }
    // Of rules with the same text the last in the list stays.
    std::sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) {
        const int order = std::string_view(a.text).compare(b.text);
        return order < 0 || (order == 0 && a.position > b.position);
    });
    keys_.erase(std::unique(keys_.begin(), keys_.end(),
                            [](const Key& a, const Key& b) { return a.text == b.text; }),
                keys_.end());

    // Sorted, a text comes after its prefixes, and every text between it and one of them begins
    // with that prefix too: when a text comes, its prefixes are on the stack.
    std::vector<std::size_t> prefixes;
    for (std::size_t k = 0; k < keys_.size(); ++k) {
        Key& key = keys_[k];
        while (!prefixes.empty() && key.text.compare(0, keys_[prefixes.back()].text.size(),
                                                     keys_[prefixes.back()].text) != 0) {
            prefixes.pop_back();
        }
        if (!prefixes.empty()) {
            const Key& parent = keys_[prefixes.back()];
            key.parent = prefixes.back();
            if (parent.position > key.position) {
                key.last = parent.last;
                key.position = parent.position;
            }
        }
        prefixes.push_back(k);
    }
}

const OverrideRule* OverrideIndex::Find(std::string_view tag) const {
    // The last key not after the tag: the longest text that begins the tag begins that key too.
    const auto after = std::upper_bound(
        keys_.begin(), keys_.end(), tag,
        [](std::string_view text, const Key& key) { return TagBeforeKey(text, key.text); });
    if (after == keys_.begin()) return nullptr;
    for (auto k = static_cast<std::size_t>(after - keys_.begin()) - 1; k != kNone;
         k = keys_[k].parent) {
        if (StartsWithNoCase(tag, keys_[k].text)) return keys_[k].last;
    }
    return nullptr;
}

void ResolveGroupAttributes(const AreaLine& area, const GroupRule& rule,
                            const OverrideRule* override, AreaAttributes& attributes) {
    attributes.access = rule.access;
    if (area.accessNumber != kNoAccessNumber) {
        // Of entries with the same number the leftmost wins.
        for (const AccessEntry& entry : rule.accessEntries) {
            if (entry.number == area.accessNumber) {
                attributes.access = entry.access;
                break;
            }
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
