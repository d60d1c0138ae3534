// For the change report tests: one group rule, and the report's changes in one line each.
#pragma once

#include <string>
#include <vector>

#include "config/settings.h"
#include "formats/area_format.h"
#include "report/area_changes.h"

namespace tarnvex {

// Group F, access Normal, prefix F.
inline Configuration OneGroup() {
    Configuration configuration;
    GroupRule& rule = configuration.groupRules.emplace_back();
    rule.letter = 'F';
    rule.prefix = "F";
    rule.access = "Normal";
    return configuration;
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
