// The attributes of an area's blocks: the group rule with its access entries, then the first
// override rule that matches the tag.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "areas/area_block.h"
#include "areas/area_list.h"
#include "common/text.h"
#include "config/rules.h"

namespace tarnvex {

// Override rules grouped by their pattern's text before the first "*", so that finding the rule
// for a tag costs a lookup per distinct pattern length instead of a walk over every rule.
struct OverrideIndex {
    // The hash travels with the text: a tag's prefixes are hashed in one pass.
    struct Prefix {
        std::string_view text;
        std::size_t hash;
    };
    struct PrefixHash {
        std::size_t operator()(const Prefix& prefix) const { return prefix.hash; }
    };
    struct PrefixEqual {
        bool operator()(const Prefix& a, const Prefix& b) const {
            return EqualsNoCase(a.text, b.text);
        }
    };
    struct Entry {
        std::size_t position;  // in the rule list: the lowest wins
        const OverrideRule* rule;
    };
    std::vector<std::size_t> lengths;  // of the texts before "*", ascending, each once
    std::unordered_map<Prefix, Entry, PrefixHash, PrefixEqual> firstOfPrefix;
};

OverrideIndex BuildOverrideIndex(const std::forward_list<OverrideRule>& overrideRules);

// The first rule of the list whose pattern (the text before its first "*") begins the tag, or
// nullptr.
const OverrideRule* FindOverride(std::string_view tag, const OverrideIndex& overrides);

// Applies one matching group rule, its access entries and the area's override rule (nullptr for
// none). The origin text and address index carry over from the rule handled before.
void ResolveGroupAttributes(const AreaLine& area, const GroupRule& rule,
                            const OverrideRule* override, AreaAttributes& attributes);

}  // namespace tarnvex
