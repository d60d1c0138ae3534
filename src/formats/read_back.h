// An area control file this program wrote, read back: its blocks with their names and tags, so
// that a run can say what it changes against the file it replaces. SplitBlocks and CompareBlocks
// are the two control-file formats' (Maximus 2 and 3) splitter and comparison. A file of any other
// making is not guessed at: the reader says why it cannot take it, and the run compares nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/messages.h"
#include "common/status.h"
#include "common/tag_table.h"
#include "formats/area_format.h"

namespace tarnvex {

// One block as the file holds it. The views point into the text it was read from.
struct ReadBlock {
    std::string_view name;  // behind the keyword: "F001"
    std::string_view tag;   // the value of its MsgName (2.x) or Tag (Maximus 3) line
    std::string_view text;  // from the keyword line to the line end of its End line, or of its
                            // last line of its own where a hand took the End line away
    // The division it stands in, which the BBS puts with a period before its name: "fido" for
    // the area fido.F001; empty outside any.
    std::string_view division = {};
};

// The blocks of a text as this program writes them: each opened by "AREA NAME" or "MsgArea NAME"
// in column 1, closed by its End line or, where a hand took that away, by the next block or
// division line, with one indented tag line. Maximus 3's division lines (MsgDivisionBegin NAME
// ..., MsgDivisionEnd) in column 1 say the division of the blocks between them. Comment, blank
// and stray lines between blocks are nobody's. The views point into the text.
struct BlockText {
    const AreaFormat* format = nullptr;  // of the first block; null without blocks
    std::vector<ReadBlock> blocks;       // in file order; a block without a tag line, tag empty
    // Why the text cannot be read as blocks at all; empty when it can.
    std::string problem;
    // The blocks without a tag line, which no area finds, and the first of them with its line.
    std::int64_t untagged = 0;
    std::string unread;
    // Those two in the catalogue's words, where the format's reader says them so; none:
    // `problem` and `unread` in every language.
    std::optional<Said> problemSaid;
    std::optional<Said> unreadSaid;
    // Names and tags that are not in the text as they stand (a file's escapes resolved); a
    // list, so that views stay valid as it grows and when it moves, and an empty one costs
    // nothing (the change report splits every area's new text).
    std::list<std::string> words;
};

// `requireHeader`: a whole file, which must carry this program's "%CREATED BY" line before its
// first block.
BlockText SplitBlocks(std::string_view text, bool requireHeader);

// A whole area control file's bytes, split into blocks only where a run needs them.
struct ReadBackFile {
    // Left uninitialized until read, since the file may be large; a move keeps views valid.
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
    bool readFailed = false;
    Status readStatus;  // the read that failed, as the stream made it

    std::string_view Text() const { return std::string_view(bytes.get(), size); }
};

// Reads the stream to its end.
ReadBackFile ReadBack(std::istream& stream);

// The blocks by their tag (exact case, as this program writes tags upper-cased): the first of
// each tag, and from each block the next one of its tag.
class BlocksByTag {
  public:
    static constexpr std::size_t kNone = TagTable::kNone;

    explicit BlocksByTag(const std::vector<ReadBlock>& blocks);
    std::size_t First(std::string_view tag) const;
    std::size_t Next(std::size_t block) const { return next_[block]; }
    std::size_t Tags() const { return tags_; }

  private:
    const std::vector<ReadBlock>& blocks_;
    TagTable firsts_;  // the first block of each tag
    std::vector<std::size_t> next_;
    std::size_t tags_ = 0;
};

// A field whose lines differ between two blocks: its values, the lines' values joined by " / ",
// empty where a block has no such line.
struct FieldChange {
    BlockField field;
    std::string before;
    std::string after;
};

bool operator==(const FieldChange& a, const FieldChange& b);

// The fields in which two blocks (ReadBlock::text) differ, in field order; none when they say the
// same, also where only their blanks differ.
std::vector<FieldChange> CompareBlocks(std::string_view before, std::string_view after);

// How a format whose file is not made of this program's blocks alone finds its own in it, for
// the change report; the control-file formats' files are read by SplitBlocks and CompareBlocks.
class OwnBlocks {
  public:
    virtual ~OwnBlocks() = default;
    // `wholeFile`: the old file, of which only this program's blocks count; else the text the
    // writer gave for one area.
    virtual BlockText Split(std::string_view text, bool wholeFile) const = 0;
    virtual std::vector<FieldChange> Compare(std::string_view before,
                                             std::string_view after) const = 0;
    // The old file as the format has read it already, where it has: the report compares with
    // the bytes the writer merges with, read once.
    virtual std::optional<std::string_view> OldFile() const { return std::nullopt; }
};

}  // namespace tarnvex
