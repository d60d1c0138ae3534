// Which blocks an area gets and with which attributes: its tosser entry, the group rules of its
// letter with their access entries, and the first override rule that matches its tag.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "areas/area_block.h"
#include "areas/area_list.h"
#include "bbsfiles/system_control.h"
#include "bbsfiles/tosser.h"
#include "common/text.h"
#include "config/rules.h"
#include "config/settings.h"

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

// Everything the conversion of the areas needs, owned by the run.
struct Conversion {
    Configuration configuration;
    AddressList addresses;
    OverrideIndex overrides;
    TosserIndex tosser;

    Conversion(Configuration readConfiguration, AddressList systemAddresses);
};

// Appends the blocks of one area to `out`: none when the tosser does not store it, when its
// group has no rule, or when an override rule excludes it.
void GenerateAreaBlocks(const AreaLine& area, Conversion& conversion, std::string& out);

}  // namespace tarnvex
