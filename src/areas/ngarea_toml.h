// Maximus NG's message area file (`areas.toml`): `[[division]]` tables, each followed by the
// `[[area]]` tables of its areas, as NG's own editor lays them out. The file is the sysop's as
// well: this program owns the divisions it writes and every area in them, and everything else
// of the old file stays byte for byte where it stood. Lines end in LF, as NG's files do.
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

#include "areas/area_block.h"
#include "areas/area_format.h"
#include "areas/read_back.h"
#include "bbsfiles/ng_areas.h"
#include "bbsfiles/system_control.h"
#include "common/tag_table.h"
#include "common/warning.h"
#include "config/settings.h"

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

// Whether the old file's table `table` belongs to one of `divisions`.
bool OwnedNgTable(const NgTable& table, const std::vector<const DivisionRule*>& divisions);

// Where this program's part goes in an old file: the tables it owns, and the first of them, in
// whose place the part stands (none: the part goes at the end).
struct NgMergePlan {
    std::vector<bool> owned;  // per table of the old file
    std::size_t first = 0;    // the first owned table; the number of tables for none
};
NgMergePlan PlanNgMerge(const NgAreas& parts, const std::vector<const DivisionRule*>& divisions);

// What comes before the part: the head and the sysop's tables up to the first owned one, or,
// where none is owned, the whole old file set off from the part by a blank line.
void PutNgHead(std::string& out, std::string_view oldText, const NgAreas& parts,
               const NgMergePlan& plan);
// What comes after the part: the sysop's tables behind the first owned one.
void PutNgTail(std::string& out, std::string_view oldText, const NgAreas& parts,
               const NgMergePlan& plan);

// The old file with `ownPart` where its first owned table stood, or at its end (behind a blank
// line) when it has none; the owned tables are left out, everything else is copied as it stands.
void MergeNgAreas(std::string& out, std::string_view oldText, const NgAreas& parts,
                  const std::vector<const DivisionRule*>& divisions, std::string_view ownPart);

// The change report's view of areas.toml: this program's `[[area]]` tables, named by their
// `name`, with their tags upper-cased, compared key by key.
class NgOwnBlocks final : public OwnBlocks {
  public:
    // `old`, where there is one, spares the old file a second reading.
    NgOwnBlocks(const std::vector<const DivisionRule*>& divisions, const OldAreaFile* old)
        : divisions_(divisions), old_(old) {}
    BlockText Split(std::string_view text, bool wholeFile) const override;
    std::vector<FieldChange> Compare(std::string_view before,
                                     std::string_view after) const override;
    std::optional<std::string_view> OldFile() const override;

  private:
    const std::vector<const DivisionRule*>& divisions_;
    const OldAreaFile* old_;
};

// Writes its part where the old file's first owned table stood: what stands before it at the
// header, the first division's tables as they come, the other divisions' at the end.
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
    bool KeptByHand(std::string_view tag) const override;
    std::optional<Warning> RefusedPath(std::string_view tag, std::string_view path) const override;
    std::int64_t OwnAreasBefore() const override { return ownAreasBefore_; }
    std::string_view AreaText(std::string_view out, std::size_t start) override;
    const OwnBlocks* OwnBlocksOf() const override { return &ownBlocks_; }
    // The division's key: NG's full names are KEY.NAME.
    std::string_view NameSpace(char groupLetter) const override;

  private:
    // Whether each of the texts that every table of an area shares needs no escape.
    struct AreaTexts {
        bool known = false;
        EscapedText tag;
        EscapedText description;
        EscapedText path;
    };
    // Looked at once per area: the blocks that carry the same texts as the last one share them.
    const AreaTexts& TextsOf(const AreaBlock& block);

    const OldAreaFile* old_;
    std::string sysPath_;  // of maximus.toml; empty: none known
    NgDivisions divisions_;
    // Per division: its key with the fixed lines around it, from the end of `acs` to `tag`.
    std::vector<std::string> divisionLines_;
    // Whether the configuration's access and origin texts, which the blocks' point into, need
    // no escape.
    bool configurationPlain_;
    AreaTexts area_;
    NgOwnBlocks ownBlocks_;
    // Where the tables since the last AreaText began: their division and offset in it.
    bool areaOpen_ = false;
    std::size_t areaDivision_ = 0;
    std::size_t areaStart_ = 0;
    // Per division but the first, whose tables go into the file as they come: its area tables.
    std::vector<std::string> areasOf_;
    NgMergePlan plan_;
    std::vector<std::string_view> handKeptTags_;  // views into the old file
    TagTable handKeptIndex_;                      // positions in handKeptTags_, without case
    std::int64_t ownAreasBefore_ = 0;
    std::unordered_set<std::string> dottedPrefixesSaid_;
    std::string name_;  // of the table at hand, for its warnings
};

}  // namespace tarnvex
