// The attributes of an area's blocks: the group rule with its access entries, then the last
// override rule that matches the tag.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "areas/area_list.h"
#include "common/text.h"
#include "config/rules.h"
#include "formats/area_block.h"

namespace tarnvex {

// Finds the override rule for a tag: of the rules whose pattern (the text before its first "*")
// begins the tag, the last line wins. The texts that begin a tag are each a prefix of the longer
// ones, so the rule for a tag is decided by the longest text that begins it: each text keeps the
// last rule among its own prefixes. The texts are upper-cased once and sorted; a tag costs a binary
// search and a short walk from the text sorted before it to the longest of its prefixes, whatever
// the rules.
class OverrideIndex {
  public:
    // `rules` must outlive the index.
    explicit OverrideIndex(const std::vector<OverrideRule>& rules);

    // The last rule of the list that matches the tag (compared without case), or nullptr.
    const OverrideRule* Find(std::string_view tag) const;

  private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    struct Key {
        std::string text;                    // the pattern before "*", upper-cased
        const OverrideRule* last = nullptr;  // the last rule whose text begins this one
        std::size_t position = 0;            // of `last` in the list
        std::size_t parent = kNone;          // the key of the longest text that begins this one
    };

    std::vector<Key> keys_;  // ascending by text, each text once
};

// Applies one matching group rule, its access entries and the area's override rule (nullptr for
// none). The origin text and address index carry over from the rule handled before.
void ResolveGroupAttributes(const AreaLine& area, const GroupRule& rule,
                            const OverrideRule* override, AreaAttributes& attributes);

}  // namespace tarnvex
