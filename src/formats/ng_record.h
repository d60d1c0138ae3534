// The record of the tables this program wrote into Maximus NG's areas.toml. NG's editor keeps
// neither comments nor keys it does not know, so the record is a file of its own beside the area
// file (`areas.toml.tarnvex`): the tables as this program wrote them, and behind them a comment
// line for each with its length and, where its bytes were this program's own, where it stood. A
// table of the area file whose values are those of a table of the record, as NG reads them, is this
// program's; where the sysop changed a value of a key this program writes, it is not. The places
// let a later night find its own tables by comparing bytes, without reading their lines.
#pragma once

#include <cstdint>
#include <istream>
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "formats/ng_areas.h"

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
    std::string_view body;  // in the record's text: from its header to the end of its last key
    // Its header's distance from the end of the last placed table before it (from the start
    // of the file for the first); kNoPlace where its bytes were not this program's own.
    std::size_t gap = kNoPlace;
    std::int64_t lines = 0;  // line ends in `body`
    // As NgTable: division `key`, `name`; area `name`, `tag`, `division`; views of `body`, or
    // of the record's `texts`.
    std::string_view key;
    std::string_view name;
    std::string_view tag;
    std::string_view division;
};

struct NgRecord {
    NgRecord() = default;
    NgRecord(NgRecord&&) = default;
    NgRecord& operator=(NgRecord&&) = default;
    NgRecord(const NgRecord&) = delete;
    NgRecord& operator=(const NgRecord&) = delete;

    std::vector<NgRecordEntry> entries;  // the placed ones in the order of the file
    std::list<std::string> texts;        // the names that are not their bytes
    // Read in pieces along the area file: the tables whose bytes it does not hold where they
    // are placed, in pieces that never move; or the whole record, of the form before.
    std::list<std::string> copies;
};

// Appends the record's comment line of a table of `length` bytes from its header to the end
// of its last key. `gap` kNoPlace: none; kGapToCome: room for one, which PutNgRecordGap writes
// once it is known.
constexpr std::size_t kGapToCome = static_cast<std::size_t>(-2);
void AppendNgRecordLine(std::string& out, NgTableKind kind, std::size_t gap, std::size_t length,
                        std::int64_t lines);
void PutNgRecordGap(std::string& line, std::size_t gap);
// The record's last line: where its lines of the tables begin.
void AppendNgRecordEnd(std::string& out, std::size_t linesAt);
// Appends the tables of `entries` and then their lines, as a record after its head.
void AppendNgRecordEntries(std::string& out, const std::vector<NgRecordEntry>& entries);

// The record `text`, which outlives it: its tables and their lines, up to the first that does
// not fit. A record of the form before (the tables alone)
// is read as tables without a place.
NgRecord ReadNgRecord(std::string_view text);

// The record as ReadNgRecord reads it, from `stream` in pieces along the area file `file`, which
// outlives it: a table whose bytes the file holds where the record places it views them there,
// so that neither the record nor its placed tables are held a second time.
NgRecord ReadNgRecordAlong(std::istream& stream, std::string_view file);

// The tables of a record of the form before, split at their header lines without reading every
// line as TOML: what names each and where its lines are.
NgAreas SplitOldNgRecord(std::string_view text);

// The parts of the area file `text`, as ReadNgAreas gives them, where the record's placed
// tables stand with their bytes: what lies between them read, they are compared. `recorded`: per
// table, the entry found in its place, or kNoPlace; a placed table's names view its bytes.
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
