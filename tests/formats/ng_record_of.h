// For the NG tests: a record as the run's would be after it wrote every table of a file.
#pragma once

#include <string>

#include "formats/ng_areas.h"

namespace tarnvex {

inline std::string RecordOf(const std::string& text) {
    std::string record;
    for (const NgTable& table : ReadNgAreas(text).tables) {
        if (table.kind != NgTableKind::Other)
            record.append(text, table.begin, table.end - table.begin);
    }
    return record;
}

}  // namespace tarnvex
