// The record of the tables this program wrote into Maximus NG's areas.toml. NG's editor keeps
// neither comments nor keys it does not know, so the record is a file of its own beside the area
// file (`areas.toml.tarnvex`): a line per table with what names it and a hash of the values of
// the keys this program writes, as NG reads them. A table of the area file whose values hash as
// a line of the record says is this program's; where the sysop changed a value, it is not.
#pragma once

#include <cstddef>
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

// Hashes values one after the other: each text with its length, so that no two lists of texts
// hash alike by where one ends.
class NgHasher {
  public:
    void Word(std::uint64_t word);
    void Text(std::string_view text);
    void Number(std::int64_t number);
    void Hash(const NgHash& hash);
    NgHash Finish() const;

  private:
    std::uint64_t a_ = 0x6a09e667f3bcc908ULL;
    std::uint64_t b_ = 0xbb67ae8584caa73bULL;
};

// The values of a table that the hash covers, grouped as the writer knows them: an area's own
// (description, tag, path, menu, owner, attach_path, barricade, renum_max, renum_days), its
// table's (acs, division upper-cased, origin, style), and its name. A division's: name, key
// upper-cased, description, acs, display_file, level.
NgHash NgAreaValuesHash(const NgHash& areaPart, const NgHash& tablePart, std::string_view name);
NgHash NgDivisionValuesHash(std::string_view name, std::string_view key,
                            std::string_view description, std::string_view acs,
                            std::string_view displayFile, std::int64_t level);
// The style words as NG compares them: upper-cased, in any order.
NgHash NgStyleHash(std::vector<std::string> words);
// The text of a division key as NG compares it.
std::string NgKeyText(std::string_view key);

// The hash of the table `text` of the area file (from its header line to its last key), its
// values read as NG reads them; a key missing counts as NG's default ("" or 0).
NgHash NgTableHash(std::string_view text, NgTableKind kind);

// Whether the `style` of the table `text` holds `Echo` or `EchoMail`, which makes NG show it as
// an echo area.
bool NgTableIsEcho(std::string_view text);

// One line of the record.
struct NgRecordLine {
    NgTableKind kind = NgTableKind::Area;
    std::string_view division;  // an area's division, a division's key
    std::string_view tag;       // empty for a division
    NgHash hash;
    std::string_view text;  // the whole line with its line end
};

// The record's lines; lines of another form are passed over (a record is never edited by hand).
std::vector<NgRecordLine> ReadNgRecord(std::string_view text);

// The record's first line.
void AppendNgRecordHead(std::string& out);
// "A<TAB>division<TAB>tag<TAB>hash" or "D<TAB>key<TAB>hash".
void AppendNgRecordLine(std::string& out, NgTableKind kind, std::string_view division,
                        std::string_view tag, const NgHash& hash);

}  // namespace tarnvex
