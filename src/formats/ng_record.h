// The record of the tables this program wrote into Maximus NG's areas.toml. NG's editor keeps
// neither comments nor keys it does not know, so the record is a file of its own beside the area
// file (`areas.toml.tarnvex`): the tables as this program wrote them, in the same layout. A table
// of the area file whose values are those of a table of the record, as NG reads them, is this
// program's; where the sysop changed a value of a key this program writes, it is not.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "formats/ng_areas.h"

namespace tarnvex {

// What the record file's name adds to the area file's.
constexpr std::string_view kNgRecordSuffix = ".tarnvex";

// The record beside the area file `areaFile`.
std::string NgRecordPath(std::string_view areaFile);

// The record's first lines, before its tables.
void AppendNgRecordHead(std::string& out);

// The tables of a record as this program writes it, split at their header lines without
// reading every line as TOML: what names each (`key`; `tag`, `division`) and where its lines
// are. A line of another form is passed over.
NgAreas ReadNgRecord(std::string_view text);

// 128 bits over a table's values.
struct NgHash {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
};

inline bool operator==(const NgHash& a, const NgHash& b) {
    return a.high == b.high && a.low == b.low;
}
inline bool operator!=(const NgHash& a, const NgHash& b) {
    return !(a == b);
}

// The hash of the values of the keys this program writes in the table `text` (from its header
// line to its last key), read as NG reads them: strings decoded, integers as numbers, style words
// without case and order, division keys without case; a key missing counts as NG's default
// ("" or 0). Key order, blanks, comments and other keys do not count.
NgHash NgTableHash(std::string_view text, NgTableKind kind);

// Whether the `style` of the table `text` holds `Echo` or `EchoMail`, which makes NG show it as
// an echo area.
bool NgTableIsEcho(std::string_view text);

}  // namespace tarnvex
