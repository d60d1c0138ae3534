// For the change report tests: one group rule, and the report's changes in one line each.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/group_rules.h"
#include "config/settings.h"
#include "formats/area_format.h"
#include "report/area_changes.h"

namespace tarnvex {

// Group F, access Normal, prefix F.
inline Configuration OneGroup() {
    return GroupRules({'F'});
}

// Block `number` of group F for `tag`, a Squish base at `path`.
inline AreaBlock GroupFBlock(std::string_view tag, std::int32_t number, std::string_view path) {
    AreaBlock block;
    block.tag = tag;
    block.description = "Desc";
    block.messageBasePath = path;
    block.squishFormat = true;
    block.prefix = "F";
    block.groupLetter = 'F';
    block.number = number;
    block.attributes.access = "Normal";
    return block;
}

// Appends a line per change: "+ TAG: names", "- TAG: names" or "* TAG: fields", the fields in
// `format`'s words.
inline void AppendChangeLines(std::vector<std::string>& lines, const AreaChanges& changes,
                              const AreaFormat& format) {
    for (const AreaChange& change : changes.Changes()) {
        std::string line = change.kind == ChangeKind::Added     ? "+ "
                           : change.kind == ChangeKind::Removed ? "- "
                                                                : "* ";
        line += change.tag + ":";
        for (const std::string& name : change.names)
            line += " " + name;
        if (change.kind == ChangeKind::Changed) {
            line += " ";
            AppendBlockChanges(line, change, format, {" (was ", " added", " gone", "other"});
        }
        lines.push_back(line);
    }
}

}  // namespace tarnvex
