// The record of the tables this program wrote into Maximus NG's areas.toml. NG's editor keeps
// neither comments nor keys it does not know, so the record is a file of its own beside the area
// file (`areas.toml.tarnvex`): a line per table, what names it, a hash of its bytes and, where
// they were this program's own, where they stood. A table of the area file of those names and
// bytes is this program's; where the sysop changed it, it is not. The places let a later night
// find its own tables without reading their lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bbsfiles/ng_areas.h"

namespace tarnvex {

// What the record file's name adds to the area file's.
constexpr std::string_view kNgRecordSuffix = ".tarnvex";

// The record beside the area file `areaFile`.
std::string NgRecordPath(std::string_view areaFile);

// The record's first lines, before its tables.
void AppendNgRecordHead(std::string& out);

// One table of the record.
struct NgRecordEntry {
    static constexpr std::size_t kNoPlace = static_cast<std::size_t>(-1);
    NgTableKind kind = NgTableKind::Area;
    std::uint64_t hash = 0;  // NgBodyHash of its bytes and names
    // Its header's distance from the end of the last placed table before it (from the start
    // of the file for the first); kNoPlace where its bytes were not this program's own.
    std::size_t gap = kNoPlace;
    std::size_t length = 0;  // from its header to the end of its last key
    std::int64_t lines = 0;  // line ends in that
    // As NgTable: division `key`, `name`; area `name`, `tag`, `division`.
    std::string key;
    std::string name;
    std::string tag;
    std::string division;
};

struct NgRecord {
    std::vector<NgRecordEntry> entries;  // the placed ones in the order of the file
};

// The hash of a table's bytes `body` (from its header to the end of its last key) with the
// names its part holds, as the record keeps it: a look at each byte as it is written, where a
// hash of the values as NG reads them cost the first night far more (bench/README.md).
std::uint64_t NgBodyHash(std::string_view body, NgTableKind kind, std::string_view name,
                         std::string_view tagOrKey, std::string_view division);
inline std::uint64_t NgBodyHash(std::string_view body, const NgTable& names) {
    return NgBodyHash(body, names.kind, names.name,
                      names.kind == NgTableKind::Area ? names.tag : names.key, names.division);
}

// Appends the record's line of a table. `gap` kNoPlace: none; kGapToCome: room for one, which
// PutNgRecordGap writes once it is known. `namesPlain`: the names need no escape.
constexpr std::size_t kGapToCome = static_cast<std::size_t>(-2);
void AppendNgRecordLine(std::string& out, NgTableKind kind, std::size_t gap, std::uint64_t hash,
                        std::size_t length, std::int64_t lines, std::string_view name,
                        std::string_view tagOrKey, std::string_view division,
                        bool namesPlain = false);
void PutNgRecordGap(std::string& line, std::size_t gap);
void AppendNgRecordEntry(std::string& out, const NgRecordEntry& entry);

// The record `text`: of lines as AppendNgRecordEntry writes them, after the head; a line of
// another form is passed over. A record of the form before (the tables themselves, as they
// were written) is read as tables without a place.
NgRecord ReadNgRecord(std::string_view text);

// The tables of a record of the form before, split at their header lines without reading every
// line as TOML: what names each and where its lines are.
NgAreas SplitOldNgRecord(std::string_view text);

// The parts of the area file `text`, as ReadNgAreas gives them, where the record's placed
// tables stand with their bytes: what lies between them read, they are not. `recorded`: per
// table, the entry found in its place, or kNoPlace.
NgAreas ReadNgAreasAlong(std::string_view text, const NgRecord& record,
                         std::vector<std::size_t>& recorded);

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
