// What a run changes against the area control file it replaces, area by area, matched by tag:
// the areas added, those removed with the reason the run knows, and those whose blocks changed,
// with the fields that did. The run hands over each area with the text it wrote for it; the old
// file's blocks are held as read, so that an unchanged area costs one lookup and one comparison.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "areas/area_list.h"
#include "areas/convert.h"
#include "config/settings.h"
#include "formats/area_format.h"
#include "formats/read_back.h"

namespace tarnvex {

enum class ChangeKind : std::uint8_t { Added, Removed, Changed };

// One block of a changed area. Names carry their keyword: "AREA F001".
struct BlockChange {
    std::string name;                 // now, or where the block is gone, before
    std::string nameBefore;           // where the block had another name; empty otherwise
    bool added = false;               // a block the area did not have
    bool removed = false;             // a block the area no longer has
    std::vector<FieldChange> fields;  // the name not among them
};

struct AreaChange {
    ChangeKind kind = ChangeKind::Added;
    std::string tag;
    std::string_view listFile;  // where this run listed the area; empty: nowhere
    std::int64_t line = 0;
    std::vector<std::string> names;   // Added: its blocks; Removed: the blocks it had
    std::vector<BlockChange> blocks;  // Changed
    // Removed: why the area got no block this time; None where no area of the list named it.
    LeftOut reason = LeftOut::None;
    std::string reasonText;  // for a listed area: the log's words for the reason
};

struct ChangeCounts {
    std::int64_t added = 0;
    std::int64_t removed = 0;
    std::int64_t changed = 0;
    std::array<std::int64_t, kLeftOutReasons> removedFor{};  // None: no longer listed
    std::int64_t oldAreas = 0;                               // the tags of the old file
    // What the BBS loses: the old file's blocks, and those of them the new file has no block
    // of the same tag and group for (a block without a tag: of the same name).
    std::int64_t oldBlocks = 0;
    std::int64_t removedBlocks = 0;
};

// The areas added, removed and changed, in that order, as the lines that count them write them.
std::array<std::string, 3> CountTexts(const ChangeCounts& counts);

// Most nights most areas come out as the night before, in the same order: the old file is read
// and compared byte for byte as the areas come, a piece at a time, and read whole, split into
// blocks and indexed by tag only from the first area that differs. Until then the counts of the
// old file's areas and blocks stay 0: nothing of it is removed.
class AreaChanges {
  public:
    // `old` is the replaced file, at its start, and must be able to go back there; `format` and
    // `header` are what the run writes; `own` the writer's way to its blocks, where the format's
    // splitBlocks has none: its old file is split at once, and each area compared with the
    // blocks that follow the last one it matched.
    AreaChanges(std::unique_ptr<std::istream> old, const AreaFormat& format,
                std::string_view header, const OwnBlocks* own = nullptr);
    AreaChanges(const AreaChanges&) = delete;
    AreaChanges& operator=(const AreaChanges&) = delete;

    // After each area of the list; `written` is the text the run appended for it.
    void Area(const AreaLine& area, std::string_view listFile, std::int64_t line,
              const AreaOutcome& outcome, std::string_view written, const Settings& settings);
    // After the last area: the old areas that no area of the list named, and the blocks an area
    // no longer has. Closes the old file.
    void Finish();

    // Why the old file could not be compared with after all (not ours, not readable); empty when
    // it could, and only then do the changes and counts tell anything.
    const std::string& Problem() const { return problem_; }
    // The same, and the first block without a tag, in `language`.
    std::string ProblemText(Language language) const;
    std::string UnreadText(Language language) const;
    // Whether that is a failed read, which leaves the guards without a number.
    bool ReadFailed() const { return readFailed_; }
    // The old file's blocks without a tag: counted, not compared; the first of them, where the
    // format's reader says.
    std::int64_t Untagged() const { return static_cast<std::int64_t>(untaggedByName_.size()); }
    const std::string& Unread() const { return oldBlocks_.unread; }
    const std::vector<AreaChange>& Changes() const { return changes_; }
    const ChangeCounts& Counts() const { return counts_; }

  private:
    // An area left out while the old file was still compared in order: whether it had blocks is
    // known once the old file is indexed.
    struct LeftOutArea {
        std::string tag;
        std::string_view listFile;
        std::int64_t line;
        LeftOut reason;
        std::string reasonText;
    };

    void Compare();
    // Reads the old file up to offset `needed`, or to its end.
    void Fill(std::size_t needed);
    // Whether the old file holds `text` at the cursor, read as far as needed.
    bool OldHolds(std::string_view text);
    // Whether the area `tag`'s `text` is the old blocks that follow those matched so far, one
    // right behind the other; they are matched then.
    bool NextBlocksHold(std::string_view tag, std::string_view text);
    void SplitOld();
    void Index();
    void Removed(std::size_t first, LeftOutArea area);
    AreaChange& ChangedEntry(std::size_t first, std::string_view tag, std::string_view listFile,
                             std::int64_t line);
    std::string OldName(std::size_t block) const;
    void CompareArea(std::size_t first, const AreaLine& area, std::string_view listFile,
                     std::int64_t line, std::string_view written);
    BlockText Split(std::string_view text, bool wholeFile) const;
    // Marks an old block of the tag chain from `first` that stays in the new file as `block`.
    void Keep(std::size_t first, const ReadBlock& block);

    std::unique_ptr<std::istream> stream_;
    // A piece of the old file while compared in order, left uninitialized until read.
    std::unique_ptr<char[]> window_;
    std::size_t windowCapacity_ = 0;
    std::size_t windowSize_ = 0;
    std::size_t windowStart_ = 0;  // the old file's offset of window_[0]
    ReadBackFile old_;             // the whole old file, once indexed
    std::string_view oldText_;
    const AreaFormat& format_;
    const OwnBlocks* own_;
    std::size_t cursor_ = 0;  // in the old file: what is compared up to
    // With `own`: the old blocks matched in order, before the cursor.
    std::size_t matchedBlocks_ = 0;
    bool indexed_ = false;
    std::deque<LeftOutArea> leftOut_;  // while compared in order
    // With `own`, their tags: an old block of one of them is removed, not matched later.
    std::unordered_set<std::string_view> leftOutTags_;
    std::string problem_;
    std::optional<Said> problemSaid_;  // where the catalogue says it
    bool readFailed_ = false;
    BlockText oldBlocks_;
    std::unique_ptr<BlocksByTag> byTag_;
    std::vector<bool> used_;  // per old block: paired with a block of this run, or reported
    std::vector<bool> seen_;  // per first block of a tag: an area of the list named the tag
    std::vector<bool> kept_;  // per old block: the new file has one of its tag and group
    // The old blocks without a tag line, by name; empty for a file as this program wrote it.
    std::unordered_multimap<std::string_view, std::size_t> untaggedByName_;
    // Per first block of a tag: its entry in changes_, if any.
    std::unordered_map<std::size_t, std::size_t> changeOf_;
    std::unordered_map<std::string, std::size_t> addedAt_;  // a tag listed twice: one entry
    std::vector<AreaChange> changes_;
    ChangeCounts counts_;
};

// The keyword that names a field in `format`'s blocks ("Echomail" in 2.x, "Path" in Maximus 3);
// empty for BlockField::Other.
std::string_view FieldLabel(BlockField field, const AreaFormat& format);

// The words the log and the console tell a changed area's blocks with.
struct ChangeWords {
    std::string_view was;    // " (was "
    std::string_view added;  // " added"
    std::string_view gone;   // " gone"
    std::string_view other;  // the label of BlockField::Other
};

// "AREA F002 (was AREA F001): Echomail "A" -> "B", MsgInfo "x" -> "y"; AREA S001 added"
void AppendBlockChanges(std::string& out, const AreaChange& change, const AreaFormat& format,
                        const ChangeWords& words);

}  // namespace tarnvex
