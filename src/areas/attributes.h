// Which blocks an area gets and with which attributes: its tosser entry, the group rules of its
// letter with their access entries, and the first override rule that matches its tag.
#pragma once

#include <forward_list>
#include <ostream>
#include <string_view>

#include "areas/area_block.h"
#include "areas/area_list.h"
#include "bbsfiles/system_control.h"
#include "bbsfiles/tosser.h"
#include "config/rules.h"
#include "config/settings.h"

namespace tarnvex {

// The first rule whose pattern (the text before its first "*") begins the tag, or nullptr.
const OverrideRule* FindOverride(std::string_view tag,
                                 const std::forward_list<OverrideRule>& overrideRules);

// Applies one matching group rule, its access entries and the first matching override rule.
// The origin text and address index carry over from the rule handled before for this area.
void ResolveGroupAttributes(const AreaLine& area, const GroupRule& rule,
                            const std::forward_list<OverrideRule>& overrideRules,
                            AreaAttributes& attributes);

// Writes the blocks of one area: none when the tosser does not store it, when its group has no
// rule, or when an override rule excludes it.
void GenerateAreaBlocks(const AreaLine& area, Configuration& configuration, TosserIndex& tosser,
                        const AddressList& addresses, std::ostream& out);

}  // namespace tarnvex
