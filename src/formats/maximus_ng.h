// Maximus NG's message area file (`areas.toml`): `[[division]]` and `[[area]]` tables in the
// layout of NG's own editor. The file is the sysop's as well: this program owns exactly the
// tables it wrote whose values nobody changed since (its record, `ng_record.h`), and everything
// else of the old file stays byte for byte where it stood. Lines end in LF, as NG's files do.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "bbsfiles/system_control.h"
#include "common/tag_table.h"
#include "common/warning.h"
#include "config/settings.h"
#include "formats/area_block.h"
#include "formats/area_format.h"
#include "formats/ng_areas.h"
#include "formats/ng_record.h"
#include "formats/read_back.h"

namespace tarnvex {

// What a text held that no text of NG's can: each such byte is written as '?'.
enum ControlsInText : std::uint8_t {
    kNoControls = 0,
    kControlInText = 1,  // a control character but the tab
    kNulInText = 2,
};
inline ControlsInText operator|(ControlsInText a, ControlsInText b) {
    return static_cast<ControlsInText>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// Appends `text` as a basic string in the escapes NG decodes: backslash, quote and tab escaped,
// any other control character as '?', bytes of 128 and above as they stand.
ControlsInText AppendTomlString(std::string& out, std::string_view text);

// A purge limit (`renum_max`, `renum_days`) as NG can hold it: it keeps each in 16 bits, so a
// larger value, which would wrap there, is the largest it holds.
inline constexpr std::int32_t kNgRenumMax = 65535;
std::int32_t NgRenumLimit(std::int32_t value);

// The longest path NG holds (its buffers take 120 bytes with the NUL): a longer absolute one it
// cuts, and a relative one joined to `sys_path` that does not fit leaves the area without a
// path, for which the BBS refuses the whole file.
inline constexpr std::size_t kNgPathMax = 119;
// The length of `path` as NG uses it: an absolute one (`/`, `\` or a drive letter first) as it
// stands, a relative one joined to `sysPath`; an empty `sysPath` is none known.
std::size_t NgPathLength(std::string_view sysPath, std::string_view path);

// A `.` in a division's key reads in NG as another level of its area names: `_` in its place,
// and the warning "division-Schluessel KEY mit Punkt - ..." where there was one.
std::optional<Warning> UndotDivisionKey(std::string& key);

// The divisions this program writes, in the order of the group rules that fill them: each
// group letter's `division` line, or the echomail division for letters without one.
struct NgDivisions {
    std::vector<const DivisionRule*> divisions;
    std::array<std::int16_t, 256> ofLetter{};  // by upper-cased letter; -1: none
};
NgDivisions ChooseNgDivisions(const Configuration& configuration);

// Whose a table of the old file is.
enum class NgOwner : std::uint8_t {
    Sysop,     // stays byte for byte where it stands
    Own,       // this program's: the record names it with the values it holds
    Unproven,  // in a division written, the record's values not its own: the sysop's, unless
               // its values are what this program writes for its area tonight
    Taken,     // an Unproven table whose values are tonight's
};

// The change report's view of areas.toml: this program's `[[area]]` tables, named by their
// `name`, with their tags upper-cased, compared key by key.
class NgOwnBlocks final : public OwnBlocks {
  public:
    // `old`, where there is one, spares the old file a second reading; `owners`: of its tables.
    NgOwnBlocks(const OldAreaFile* old, const std::vector<NgOwner>& owners)
        : old_(old), owners_(owners) {}
    BlockText Split(std::string_view text, bool wholeFile) const override;
    std::vector<FieldChange> Compare(std::string_view before,
                                     std::string_view after) const override;
    std::optional<std::string_view> OldFile() const override;

  private:
    const OldAreaFile* old_;
    const std::vector<NgOwner>& owners_;
};

// Writes its tables into the old file: each of its own tables where it stands, a new one behind
// the last of its division, the sysop's tables and every comment and blank line as they stand.
// Where the old file holds nothing of its divisions, the tables go at the end as they come.
class NgAreaWriter final : public AreaWriter {
  public:
    // One of an area's texts as read, and as its tables hold it where it needs escapes.
    struct EscapedText {
        std::string read;
        std::string escaped;  // empty where `plain`
        bool plain = false;
        ControlsInText controls = kNoControls;
    };

    NgAreaWriter(const Configuration& configuration, const OldAreaFile* old);

    void WriteHeader(std::string& out) override;
    bool WriteBlock(std::string& out, const AreaBlock& block,
                    std::vector<Warning>& warnings) override;
    void WriteEnd(std::string& out, const std::function<void()>& flush) override;
    bool KeptByHand(std::string_view tag, std::vector<Warning>& warnings) const override;
    bool KeepsArea(std::vector<Warning>& warnings) override;
    std::optional<Warning> RefusedPath(std::string_view tag, std::string_view path) const override;
    std::int64_t OwnAreasBefore() const override { return ownAreasBefore_ + taken_; }
    std::string_view AreaText(std::string_view out, std::size_t start) override;
    const OwnBlocks* OwnBlocksOf() const override { return &ownBlocks_; }
    // The division's key: NG's full names are KEY.NAME.
    std::string_view NameSpace(char groupLetter) const override;
    bool KeepsRecord() const override { return true; }
    void PutRecord(const std::function<void(std::string_view)>& put) override;
    // Where the old file holds nothing of its divisions, its tables are all behind the header.
    bool RecordHoldsOutput() const override { return !merging_; }
    std::vector<Warning> TakeWarnings() override { return std::move(warnings_); }
    void WantAreaWarningTexts(bool wanted) override { areaWarningTexts_ = wanted; }

  private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // Whether each of the texts that every table of an area shares needs no escape.
    struct AreaTexts {
        bool known = false;
        EscapedText tag;
        EscapedText description;
        EscapedText path;
    };
    // A table written tonight, where the old file keeps its tables: its text in `tables_`, but
    // for one that is the old table in its place byte for byte, once its area is written.
    struct Written {
        std::size_t begin = 0;
        std::size_t end = 0;
        std::size_t slot = kNone;  // the old table it replaces; kNone for a new one
        std::size_t division = 0;
        bool same = false;        // its values are the old table's: the old bytes stay
        bool patched = false;     // with keys of the sysop's
        bool asItStands = false;  // the next table in its place, with tonight's bytes
    };
    // Looked at once per area: the blocks that carry the same texts as the last one share them.
    const AreaTexts& TextsOf(const AreaBlock& block);
    // Finds the old table that the table just written from `tableStart` of `tables` replaces.
    void Remember(const std::string& tables, std::size_t tableStart, std::string_view tag,
                  std::size_t division);
    void Classify();
    // Whether the old table `old` holds the values of the table `text` (from its header to its
    // last key), as NG reads them.
    bool SameValues(std::size_t old, std::string_view text, NgTableKind kind);
    // The old table a table of `tag` in `division` whose text is `text` takes the place of, or
    // kNone; `same`: it holds the same values; `asItStands`: it is the next one in its place,
    // with these bytes.
    std::size_t SlotFor(std::string_view tag, std::string_view text, std::size_t division,
                        bool& same, bool& asItStands);
    // Drops the text of the last area's tables where each is the old one as it stands.
    void ForgetTablesAsTheyStand();
    // The first table of `division` found in its place that no table written took yet, or kNone.
    std::size_t NextInPlace(std::size_t division);
    // The old file with tonight's tables in it; `withAreas` false: without the areas that go at
    // its end.
    void PutMerged(std::string& out, const std::function<void()>* flush, bool withAreas);
    // What goes at the end of the file: the new divisions where `divisionsHere`, the new areas
    // of the divisions without a table to go behind.
    void PutEndOfFile(std::string& out, bool withAreas, bool divisionsHere,
                      const std::vector<std::size_t>& areaAnchor);
    // Keeps the keys of the old table `slot` that this program does not write in its new text.
    void KeepOtherKeys(std::size_t slot, const Written& table);
    // The sysop's tables in the divisions written, one warning each.
    void SayTablesOfTheSysop();
    // The record's line of an area table written as the areas come (not merging), from
    // `tableStart` of `tables`; the run puts the table into the record.
    void RecordAsWritten(const std::string& tables, std::size_t tableStart, std::size_t division);
    // The record's table and line of the bytes `body` that Emit puts next, `own` where they
    // are this program's as it writes them; `blankBehind`: a blank line follows them there.
    void RecordEmitted(std::string_view body, bool blankBehind, NgTableKind kind, bool own);
    // Appends to the merged file, handed to the file in pieces where a flush is given; bytes
    // that follow the last ones where they stand wait in `pending_` until PutPending.
    void Emit(std::string& out, std::string_view text);
    void PutPending(std::string& out);
    void PutNewAreas(std::string& out, std::size_t division, bool behind);
    void PutNewDivisions(std::string& out, bool behind);

    const OldAreaFile* old_;
    std::string sysPath_;  // of maximus.toml; empty: none known
    NgDivisions divisions_;
    // Per division: its key with the fixed lines around it, from the end of `acs` to `tag`.
    std::vector<std::string> divisionLines_;
    std::vector<std::string> divisionTables_;  // its `[[division]]` table as written
    std::vector<std::size_t> divisionSlot_;    // its own table in the old file, or kNone
    std::vector<bool> divisionSame_;           // that table holds the values written
    std::vector<bool> divisionWritten_;        // false where a division of the sysop's has its key
    // Whether the configuration's access and origin texts, which the blocks' point into, need
    // no escape.
    bool configurationPlain_;
    AreaTexts area_;
    std::vector<NgOwner> owners_;  // per table of the old file
    NgOwnBlocks ownBlocks_;
    // Where the tables since the last AreaText began: their division and offset in it.
    bool areaOpen_ = false;
    std::size_t areaDivision_ = 0;
    std::size_t areaStart_ = 0;
    std::size_t areaFirstWritten_ = 0;
    std::string areaTag_;
    // Whether the old file holds tables of the divisions written: then every table waits for
    // the end, where it goes into the old file; else the first division's go as they come.
    bool merging_ = false;
    // Per division but the first, whose tables go into the file as they come: its area tables.
    std::vector<std::string> areasOf_;
    std::string tables_;  // merging: the tables written that differ from the old ones
    std::vector<Written> written_;
    // Per table of the old file: the division written it belongs to (kNone: none), the hash of
    // its values where it was needed, the written table in its place.
    std::vector<std::size_t> divisionOf_;
    std::vector<NgHash> hashes_;
    std::vector<bool> hashed_;
    std::vector<std::size_t> usedBy_;
    // Old area tables by tag, without case: in `tables` in file order, each to the next of its
    // tag.
    struct TablesByTag {
        std::vector<std::size_t> tables;
        std::vector<std::size_t> next;
        TagTable index;
        void Index(const std::vector<NgTable>& parts);
        // The position in `tables` of the first of `tag`, or kNone.
        std::size_t First(std::string_view tag, const std::vector<NgTable>& parts) const;
    };
    // The old area tables of the divisions written, Own or Unproven, with a tag: per division
    // those found in their place, which tonight's tables mostly take in their order (and how
    // far they are taken), and the others by tag. Every such table by tag is only indexed once
    // a table written is not the next one in its place.
    std::vector<std::vector<std::size_t>> inPlace_;
    std::vector<std::size_t> inPlaceTaken_;
    TablesByTag loose_;
    TablesByTag slots_;
    bool slotsIndexed_ = false;
    std::vector<std::size_t> handKept_;            // old tables, Sysop with a tag
    TagTable handKeptIndex_;                       // positions in handKept_, without case
    std::unordered_set<std::string> changedTags_;  // upper-cased: record tables of no table
    std::int64_t ownAreasBefore_ = 0;
    std::int64_t taken_ = 0;
    // The record: its head, the other divisions' tables, a line per table written in the
    // order of the file; where the last placed one ended in the file.
    std::string record_;
    std::size_t recordEnd_ = 0;
    // The record's last part, a line per table; the record's bytes before it.
    std::string places_;
    // Behind `record_`: tables that follow each other, `blank` where the last one's blank line
    // is in them.
    struct RecordPiece {
        std::string_view bytes;
        bool blank = false;
    };
    std::vector<RecordPiece> recordTables_;
    std::size_t recordBytes_ = 0;
    bool ended_ = false;  // WriteEnd was
    // Not merging: per division but the first, its tables' lines and where the last ended in
    // `areasOf_`; the first division's tables so far.
    std::vector<std::string> recordOf_;
    std::vector<std::size_t> recordEndIn_;
    std::size_t firstDivisionBytes_ = 0;
    std::int64_t areaTableLines_ = -1;  // line ends of an area table as written
    std::vector<Warning> warnings_;
    std::size_t emitted_ = 0;  // by Emit, and its last two bytes
    char lastEmitted_[2] = {0, 0};
    std::string_view pending_;
    const std::function<void()>* flush_ = nullptr;
    std::unordered_set<std::string> dottedPrefixesSaid_;
    std::string name_;  // of the table at hand, for its warnings
    bool areaWarningTexts_ = true;
};

}  // namespace tarnvex
