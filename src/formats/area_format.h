// The formats of the area control file. Each is one file that defines its `AreaFormat`: the
// vocabulary that the run log, the change report and the duplicate check need, and a factory of
// its writer, made once per run; the run chooses one by the `format` key.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bbsfiles/system_control.h"
#include "common/status.h"
#include "common/warning.h"
#include "config/rules.h"
#include "formats/area_block.h"
#include "formats/ng_areas.h"
#include "formats/ng_record.h"

namespace tarnvex {

struct BlockText;
struct FieldChange;
class OwnBlocks;

// A format at work. Whatever it learns about the configuration and the areas it keeps to itself:
// its output for a block never depends on what the caller did before.
class AreaWriter {
  public:
    virtual ~AreaWriter() = default;
    // Appends the header of the file.
    virtual void WriteHeader(std::string& out) = 0;
    // Appends one block and returns true, or appends nothing and returns false when the format
    // cannot carry the block. Adds a warning for each value it could not carry whole.
    virtual bool WriteBlock(std::string& out, const AreaBlock& block,
                            std::vector<Warning>& warnings) = 0;
    // Appends what follows the last block. A format that merges with the old file writes all
    // of it here; `flush` hands what `out` holds to the file (and empties it), so that a large
    // end needs no second copy in memory.
    virtual void WriteEnd(std::string& /*out*/, const std::function<void()>& /*flush*/) {}
    // Whether the file merged with keeps an area of `tag` by hand, which no block may double;
    // adds the warning that says so.
    virtual bool KeptByHand(std::string_view /*tag*/, std::vector<Warning>& /*warnings*/) const {
        return false;
    }
    // Why the format's file cannot hold `path` as the message base of the area `tag`, which then
    // gets no block; none where it can.
    virtual std::optional<Warning> RefusedPath(std::string_view /*tag*/,
                                               std::string_view /*path*/) const {
        return std::nullopt;
    }
    // After the blocks of an area: false where the file merged with holds the area by hand
    // after all and the writer took them back; adds what it says of that.
    virtual bool KeepsArea(std::vector<Warning>& /*warnings*/) { return true; }
    // How many areas of this program the old file holds, for a format that merges with it;
    // -1: the run looks at the old file itself.
    virtual std::int64_t OwnAreasBefore() const { return -1; }
    // The text of the blocks written since the last call, for the change report; `out` from
    // `start` is what the writer appended there meanwhile.
    virtual std::string_view AreaText(std::string_view out, std::size_t start) {
        return out.substr(start);
    }
    // Where the names of the blocks of `groupLetter` stand in the file: a name stands once in
    // each. The whole file, but for a format whose names have levels.
    virtual std::string_view NameSpace(char /*groupLetter*/) const { return {}; }
    // How its file's own blocks are found, where the format's splitBlocks cannot; null: it can.
    virtual const OwnBlocks* OwnBlocksOf() const { return nullptr; }
    // For a format that keeps a record beside its file: whether it does, and the record's text
    // in pieces, which goes in place after the file. Where RecordHoldsOutput, the file's bytes
    // behind the header follow what PutRecord puts first, and after WriteEnd it puts the rest;
    // else, after WriteEnd, all of it.
    virtual bool KeepsRecord() const { return false; }
    virtual void PutRecord(const std::function<void(std::string_view)>& /*put*/) {}
    virtual bool RecordHoldsOutput() const { return false; }
    // What the writer found of the file merged with as a whole, after WriteEnd.
    virtual std::vector<Warning> TakeWarnings() { return {}; }
    // Whether anyone reads the texts of the warnings the console counts by kind (the log
    // does): where nobody does, they may stay empty, their tag and block named.
    virtual void WantAreaWarningTexts(bool /*wanted*/) {}
};

// The file a run replaces, for a format that merges with it: its bytes and its parts.
struct OldAreaFile {
    std::string_view text;  // empty for a missing file
    NgAreas parts;
    // The record of the tables this program wrote into it (empty for none), which the writer
    // reads as it is made and not after, and per table of `parts` the record's entry found in
    // its place, or NgRecordEntry::kNoPlace.
    NgRecord record;
    std::vector<std::size_t> recorded;
};

// What a line of a block says, whichever format wrote it.
enum class BlockField : std::uint8_t {
    Name,         // the keyword line's name
    Access,       // MsgAccess, ACS
    Type,         // Type with Public Only and Use Realname; Style
    Tag,          // MsgName, Tag
    Description,  // MsgInfo, Desc
    Path,         // Echomail, Path
    Origin,       // Origin
    ReadOnly,     // the Read-Only lines; Override
    Other,        // any other line
};
constexpr std::size_t kBlockFields = static_cast<std::size_t>(BlockField::Other) + 1;

// What a format found in the file it replaces: its reader's warnings, in order, and why the run
// ends with the file kept: another kind of file (error 10, `anotherKind` first on the console,
// `anotherKindReason` to the log), or a file it cannot merge with (error 3).
struct OldFileVerdict {
    std::vector<Warning> warnings;
    std::optional<Warning> anotherKind;
    std::string anotherKindReason;
    Status failure;  // error 3 where it failed
};

// What a format that writes its file whole looks for in the file it replaces, which comes in
// pieces as it is read: a file of another kind, which the run keeps.
class OldFileScan {
  public:
    virtual ~OldFileScan() = default;
    virtual void Add(std::string_view piece) = 0;
    // After the last piece: `anotherKind` set where the file at `path` is of another kind.
    virtual OldFileVerdict Finish(const std::string& path) = 0;
};

struct AreaFormat {
    std::string_view name;  // the value of the `format` key that chooses it
    // The keyword that opens a block, with its blank: "AREA ".
    std::string_view blockKeyword;
    // Appends the block's name behind its keyword: the rule's prefix and number, padded to
    // `padWidth` as the format pads.
    void (*appendName)(std::string& out, std::string_view prefix, std::int32_t number,
                       std::int32_t padWidth);
    // The writer of one run: every block it gets comes from `configuration` and `addresses`,
    // whose file its warnings name.
    std::unique_ptr<AreaWriter> (*makeWriter)(const Configuration& configuration,
                                              const AddressTable& addresses,
                                              const OldAreaFile* old);
    // Whether its writer merges with the file it replaces (OldAreaFile) instead of writing it
    // whole.
    bool merges;
    // How the change report reads its file back: the blocks of a text (`wholeFile`: the old
    // file, which must be this program's; else what was written for one area), and the fields in
    // which two blocks differ. Null for a format whose writer finds its own (OwnBlocksOf).
    BlockText (*splitBlocks)(std::string_view text, bool wholeFile);
    std::vector<FieldChange> (*compareBlocks)(std::string_view before, std::string_view after);
    // What the change report calls each field of a block (BlockField's order); empty: "other".
    const std::array<std::string_view, kBlockFields>* fieldLabels;
    // For a format of Maximus NG's own: where its file stands below NG's configuration folder,
    // and it takes NG's access names; empty for the others.
    std::string_view ngAreaFile = {};
    // For a format with divisions: makes a division key one its file holds, with the warning
    // that says so; null for a format without divisions.
    std::optional<Warning> (*fixDivisionKey)(std::string& key) = nullptr;
    // For a format that merges: splits `old.text` (the file's bytes past a byte-order mark,
    // `byteOrderMark` where there was one) into its parts and says what it found of the file
    // at `path`; null else.
    OldFileVerdict (*readOld)(OldAreaFile& old, bool byteOrderMark,
                              const std::string& path) = nullptr;
    // For a format that keeps a record beside its file: the record's path, and its reader,
    // which reads the record from its stream into `old.record` along `old.text`, before
    // `readOld` reads the file along it, and gives the status of the read; null else.
    std::string (*recordPath)(std::string_view areaFile) = nullptr;
    Status (*readRecord)(OldAreaFile& old, std::istream& record) = nullptr;
    // For a format that writes its file whole: the scan of the file it replaces, whose
    // warning names the format `name`; null: none.
    std::unique_ptr<OldFileScan> (*scanOld)(std::string_view name) = nullptr;
};

extern const AreaFormat kMaximus2Format;  // the default
extern const AreaFormat kMaximus3Format;
extern const AreaFormat kMaximusNgFormat;

// The format whose name is `name` (compared without case), or nullptr.
const AreaFormat* FindAreaFormat(std::string_view name);

// Every format, in the table's order.
std::vector<const AreaFormat*> AreaFormats();

// The format of a configuration without `format`.
const AreaFormat& DefaultAreaFormat();

// The names of all formats, for a message: "max2, max3, maxng".
std::string AreaFormatNames();

// Whether an area control file holds a block of any format: a line that begins with a block
// keyword as Maximus reads it, behind blanks and tabs, in any case, a blank or tab behind it. A
// read that fails counts for what it read.
bool HoldsAreaBlocks(std::istream& stream);

// Which of the group rules' `prefixes` (file order) may write a name that another rule writes
// too, before any area is known: one prefix (without case) for several rules, or one that
// another begins and goes on with a digit. FindDuplicateNames tells after the areas which did.
std::vector<bool> RulesThatMayShareNames(const std::vector<std::string_view>& prefixes);

// Whether a Maximus 2 or 3 area file holds Maximus NG's tables: a `[[area]]` or `[[division]]`
// header line anywhere, as TOML reads one (blanks around the brackets and the name, a comment
// behind). The file comes in pieces as it is read, so that a large one is read once.
class NgTableScan {
  public:
    void Add(std::string_view piece);
    // After the last piece: the first such line, without its line end (CR LF or LF); empty
    // for none.
    const std::string& Finish();

  private:
    void Look(std::string_view line);
    void LookAtLines(std::string_view lines);
    void AddToPartial(std::string_view bytes);

    std::string partial_;  // the start of the line the last piece ended in
    std::string found_;
};

// The scan of the control-file formats: a file of NG's tables is of another kind.
std::unique_ptr<OldFileScan> ScanForNgTables(std::string_view formatName);

// The first line of `text` that opens a Maximus 2 or 3 block as Maximus reads it: `AREA` or
// `MsgArea` in any case, after blanks, before a blank or the line end. 0 for none.
std::int64_t MaximusBlockLine(std::string_view text);

// A group rule as the duplicate check sees it: the names it wrote are its prefix with the
// numbers 1 to `blocks`.
struct NumberedRule {
    std::string_view prefix;
    std::int32_t blocks = 0;
    std::int64_t line = 0;  // in the configuration file
};

// A run of block names that more than one rule wrote.
struct DuplicateNames {
    std::string first;
    std::string last;
    std::vector<std::int64_t> lines;  // of the rules that wrote them, ascending
};

bool operator==(const DuplicateNames& a, const DuplicateNames& b);

// The block names (compared without case) that two or more rules wrote, as `format` names them;
// `rules` in file order. Rules with one prefix share the names from 1 up to the second highest
// count; a prefix that begins another can meet its numbers too ("F" with 11 and "F1" with 1).
std::vector<DuplicateNames> FindDuplicateNames(const std::vector<NumberedRule>& rules,
                                               const AreaFormat& format, std::int32_t padWidth);

}  // namespace tarnvex
