// An existing message area file of Maximus NG (`areas.toml`), split into the parts a merge
// keeps or replaces: the file's head and each table's text, byte ranges that together are the
// whole file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bbsfiles/toml_document.h"
#include "common/warning.h"

namespace tarnvex {

enum class NgTableKind : std::uint8_t {
    Division,  // `[[division]]`
    Area,      // `[[area]]`
    Other,     // any other table NG does not know; kept as it stands
};

// One table's part of the file: from the comment lines right above its header (no blank line
// between them and it) up to where the next table's part begins, so blank lines and comments
// after a table's last key stay with that table. Headers of tables below it (`[area.x]`) are
// part of it.
struct NgTable {
    NgTableKind kind = NgTableKind::Other;
    std::size_t begin = 0;  // byte offsets into the file
    std::size_t end = 0;
    std::int64_t line = 0;  // of its header, from 1
    // Division: `key`, `name`; area: `name`, `tag`, `division`. Empty when missing.
    std::string key;
    std::string name;
    std::string tag;
    std::string division;
};

struct NgAreas {
    std::size_t headEnd = 0;      // the head, before the first table: [0, headEnd)
    std::vector<NgTable> tables;  // file order
    std::vector<Warning> warnings;
    // Syntax: nothing read. LiteralString: all read, but NG refuses the file.
    std::optional<TomlFailure> failure;
};

NgAreas ReadNgAreas(std::string_view text);

// Whether an area's `division` names the division `key`, as NG compares them.
bool SameDivisionKey(std::string_view a, std::string_view b);

}  // namespace tarnvex
