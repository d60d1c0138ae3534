/*
 * Compares the areas a run writes with the blocks of the file about to be replaced, and collects
 * what was added, removed or changed. While the written text equals the old text at the current
 * position, only a cursor moves on. The first difference builds an index of the old blocks, and
 * from then on areas are looked up by tag. Left-out areas met before that are held back until the
 * index exists. Areas have to arrive in the order they are written, and Finish comes last, since
 * only then is it known which old blocks found no match. Once a problem with the old file is
 * recorded, comparing stops.
 */
#include "report/area_changes.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "common/text.h"
#include "report/log_lines.h"

namespace tarnvex {

// Callers get the texts by position: added, removed, changed. Counts of 3, 0 and 12 give "3", "0"
// and "12".
std::array<std::string, 3> CountTexts(const ChangeCounts& counts) {
    std::array<std::string, 3> texts;
    AppendDecimal(texts[0], counts.added);
    AppendDecimal(texts[1], counts.removed);
    AppendDecimal(texts[2], counts.changed);
    return texts;
}
namespace {

constexpr std::string_view kFraming = "%\r\n";  // the writers' line before and after a block
constexpr std::size_t kWindowPiece = 1 << 20;   // the old file is read in pieces of this size

// A block inside a division as the BBS names it: the division's name and a period before its own.
std::string KeywordName(const AreaFormat& format, const ReadBlock& block) {
    std::string text(format.blockKeyword);
    if (!block.division.empty()) {
        text += block.division;
        text += '.';
    }
    text += block.name;
    return text;
}

// A block's group as its name tells it: the rule's prefix without the number and its padding,
// so that a block renumbered behind an added area is still its group's.
std::string_view GroupOf(std::string_view name) {
    // Blanks at the end go first, or they would hide the digits before them: "NET009 " and
    // "NET010" both give "NET", and a name of digits alone gives an empty group. The result is a
    // view into `name`.
    std::size_t end = name.size();
    while (end > 0 && IsBlank(name[end - 1]))
        --end;
    while (end > 0 && name[end - 1] >= '0' && name[end - 1] <= '9')
        --end;
    return name.substr(0, end);
}

// The whole line of `text`, with its line end, that `part` stands in; empty where `part` is
// empty or not in `text`.
std::string_view LineAround(std::string_view text, std::string_view part) {
    // `part` is found by its address, not its characters: an equal text stored elsewhere counts as
    // not in `text`. So CompareArea gets the very line its block's division was read from, even if
    // the same name stands in several lines.
    if (part.empty() || part.data() < text.data() ||
        part.data() + part.size() > text.data() + text.size()) {
        return {};
    }
    const std::size_t at = static_cast<std::size_t>(part.data() - text.data());
    const std::size_t before = text.rfind('\n', at);
    const std::size_t start = before == std::string_view::npos ? 0 : before + 1;
    const std::size_t end = text.find('\n', at);
    // In "a\nDiv X\nb" with `part` at the X, `at` is 6, `start` 2 and `end` 7, which gives the six
    // characters "Div X\n". A last line without a line end runs to the end of the text.
    return text.substr(start, end == std::string_view::npos ? end : end + 1 - start);
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

AreaChanges::AreaChanges(std::unique_ptr<std::istream> old, const AreaFormat& format,
                         std::string_view header, const OwnBlocks* own)
    : stream_(std::move(old)), format_(format), own_(own) {
    // The writer's own old file is split at once and compared block by block; otherwise the old
    // file is compared as bytes, starting with the header. Where neither way can start, the index
    // is built now and every area is looked up in it.
    if (own_ != nullptr && own_->OldFile()) {
        SplitOld();
    } else if (own_ == nullptr && OldHolds(header)) {
        cursor_ = header.size();
    } else {
        Index();
    }
}

void AreaChanges::Fill(std::size_t needed) {
    // `needed` is an offset in the old file, not a length. After a read that met the end of the
    // file the window stays as it is, and callers notice that it is too short.
    if (needed <= windowStart_ + windowSize_ || stream_->eof()) return;
    // What is compared already goes; the rest moves to the front.
    const std::size_t kept = windowStart_ + windowSize_ - cursor_;
    // With the cursor at 1,000,000, a window of 0 to 1,048,576 and 100,000 bytes to compare,
    // 48,576 bytes are kept and up to 1,000,000 more are read. The buffer grows only for a text
    // longer than one piece.
    const std::size_t capacity = std::max(needed - cursor_, kWindowPiece);
    if (capacity > windowCapacity_) {
        std::unique_ptr<char[]> larger(new char[capacity]);
        if (kept > 0) std::memcpy(larger.get(), window_.get() + (cursor_ - windowStart_), kept);
        window_ = std::move(larger);
        windowCapacity_ = capacity;
    } else if (kept > 0) {
        // The old and new place of the kept bytes can overlap, which memcpy does not allow.
        std::memmove(window_.get(), window_.get() + (cursor_ - windowStart_), kept);
    }
    windowStart_ = cursor_;
    windowSize_ = kept;
    stream_->read(window_.get() + kept, static_cast<std::streamsize>(windowCapacity_ - kept));
    windowSize_ += static_cast<std::size_t>(stream_->gcount());
    // Reaching the end of the file also sets the stream's fail state, so only bad() tells a real
    // read error from a short last piece.
    if (stream_->bad()) {
        problem_ = Pattern(Language::Deutsch, Message::OldFileUnreadableBare);
        problemSaid_ = Said{Message::OldFileUnreadableBare, {}};
        readFailed_ = true;
    }
}

bool AreaChanges::OldHolds(std::string_view text) {
    Fill(cursor_ + text.size());
    // compare() cuts the range at the window's end, so an old file that ends too early gives a
    // difference and no read past the buffer.
    return std::string_view(window_.get(), windowSize_)
               .compare(cursor_ - windowStart_, text.size(), text) == 0;
}

bool AreaChanges::NextBlocksHold(std::string_view tag, std::string_view text) {
    const std::vector<ReadBlock>& blocks = oldBlocks_.blocks;
    // A tag that an earlier line left out is not matched in order: Area then goes on to Index,
    // which deals with the lines held back before this area is compared.
    if (matchedBlocks_ == blocks.size() || leftOutTags_.count(tag) > 0) return false;
    const char* const begin = blocks[matchedBlocks_].text.data();
    std::size_t block = matchedBlocks_;
    std::size_t covered = 0;
    while (covered < text.size() && block < blocks.size()) {
        const ReadBlock& read = blocks[block];
        // The blocks must lie one right behind the other in the old text and all carry this tag.
        // With blocks of 120 and 80 bytes, a text of 200 covers both, while one of 150 ends inside
        // the second and fails below.
        if (read.text.data() != begin + covered || read.tag != tag) return false;
        covered += read.text.size();
        ++block;
    }
    if (covered != text.size() || !std::equal(text.begin(), text.end(), begin)) return false;
    matchedBlocks_ = block;
    // Index later takes the blocks that end at or before the cursor as unchanged, so it has to
    // move together with matchedBlocks_.
    cursor_ = static_cast<std::size_t>(begin - oldText_.data()) + covered;
    return true;
}

void AreaChanges::SplitOld() {
    const std::optional<std::string_view> read = own_ != nullptr ? own_->OldFile() : std::nullopt;
    if (read) {
        oldText_ = *read;
    } else {
        if (problem_.empty()) {
            // Comparing may have left the stream at its end in a failed state, in which seekg
            // would do nothing. The whole file is then read again from the start.
            stream_->clear();
            if (stream_->seekg(0)) old_ = ReadBack(*stream_);
            if (!*stream_ && !stream_->eof()) old_.readFailed = true;
            if (old_.readFailed) {
                problem_ = Pattern(Language::Deutsch, Message::OldFileUnreadableBare);
                problemSaid_ = Said{Message::OldFileUnreadableBare, {}};
                readFailed_ = true;
            }
        }
        oldText_ = old_.Text();
    }
    oldBlocks_ = Split(oldText_, true);
    // A read error outranks whatever the split of the incomplete text found. In either case the
    // problem ends up in problem_ and the blocks are dropped, so that nothing is compared with
    // half a file.
    if (!problem_.empty()) {
        oldBlocks_.problem = problem_;
        oldBlocks_.problemSaid = problemSaid_;
    }
    if (!oldBlocks_.problem.empty()) {
        problem_ = std::move(oldBlocks_.problem);
        problemSaid_ = std::move(oldBlocks_.problemSaid);
        oldBlocks_ = BlockText{};
    }
}

void AreaChanges::Index() {
    // The writer's own blocks are split already.
    if (own_ == nullptr || !own_->OldFile()) {
        // The window is given up before the whole old file is read into memory; once indexed_ is
        // set, Area no longer compares through it.
        window_.reset();
        windowSize_ = 0;
        SplitOld();
    }
    indexed_ = true;
    byTag_ = std::make_unique<BlocksByTag>(oldBlocks_.blocks);
    // used_ marks old blocks already accounted for: unchanged, paired, gone or removed. kept_
    // marks those with a counterpart in the new text. seen_ is set only at the first block of a
    // tag, and stands for the whole area.
    used_.assign(oldBlocks_.blocks.size(), false);
    seen_.assign(oldBlocks_.blocks.size(), false);
    kept_.assign(oldBlocks_.blocks.size(), false);
    for (std::size_t block = 0; block < oldBlocks_.blocks.size(); ++block) {
        const ReadBlock& read = oldBlocks_.blocks[block];
        if (read.tag.empty()) untaggedByName_.emplace(read.name, block);
    }
    // The blocks without a tag share the empty one, which no area has.
    counts_.oldAreas =
        static_cast<std::int64_t>(byTag_->Tags()) - (untaggedByName_.empty() ? 0 : 1);
    counts_.oldBlocks = static_cast<std::int64_t>(oldBlocks_.blocks.size());
    // What was compared in order so far came out unchanged.
    const char* const matchedEnd = oldText_.data() + cursor_;
    for (std::size_t block = 0; block < oldBlocks_.blocks.size(); ++block) {
        const std::string_view text = oldBlocks_.blocks[block].text;
        // This relies on the blocks being in file order: the first one that ends behind the cursor
        // ends the matched part.
        if (text.data() + text.size() > matchedEnd) break;
        used_[block] = true;
        kept_[block] = true;
        seen_[byTag_->First(oldBlocks_.blocks[block].tag)] = true;
    }
    leftOutTags_.clear();
    std::deque<LeftOutArea> leftOut = std::move(leftOut_);
    for (LeftOutArea& area : leftOut) {
        const std::size_t first = byTag_->First(area.tag);
        // A left-out area the old file never had is no change, and one already matched or already
        // reported as removed is not reported again.
        if (first == BlocksByTag::kNone || seen_[first]) continue;
        seen_[first] = true;
        Removed(first, std::move(area));
    }
}

std::string AreaChanges::OldName(std::size_t block) const {
    return KeywordName(*oldBlocks_.format, oldBlocks_.blocks[block]);
}

AreaChange& AreaChanges::ChangedEntry(std::size_t first, std::string_view tag,
                                      std::string_view listFile, std::int64_t line) {
    // The entry is remembered by its index, which stays right while changes_ grows. An area listed
    // twice therefore collects its blocks in one entry, counts once and keeps the place of the
    // line that came first.
    const auto [entry, added] = changeOf_.emplace(first, changes_.size());
    if (added) {
        AreaChange& change = changes_.emplace_back();
        change.kind = ChangeKind::Changed;
        change.tag = tag;
        change.listFile = listFile;
        change.line = line;
        ++counts_.changed;
    }
    return changes_[entry->second];
}

void AreaChanges::Removed(std::size_t first, LeftOutArea area) {
    AreaChange& change = changes_.emplace_back();
    change.kind = ChangeKind::Removed;
    change.tag = std::move(area.tag);
    change.listFile = area.listFile;
    change.line = area.line;
    change.reason = area.reason;
    change.reasonText = std::move(area.reasonText);
    // All blocks of the tag become used, so Compare will not report them a second time. kept_
    // stays as it is, and they still count among the removed blocks unless Keep finds them a
    // successor.
    for (std::size_t block = first; block != BlocksByTag::kNone; block = byTag_->Next(block)) {
        used_[block] = true;
        change.names.push_back(OldName(block));
    }
    ++counts_.removed;
    ++counts_.removedFor[static_cast<std::size_t>(area.reason)];
}

void AreaChanges::Area(const AreaLine& area, std::string_view listFile, std::int64_t line,
                       const AreaOutcome& outcome, std::string_view written,
                       const Settings& settings) {
    if (!problem_.empty()) return;
    if (!indexed_) {
        // Whether the old file had this area is not known before the index exists, so the line
        // waits with its reason, and the in-order comparison can go on.
        if (outcome.blocks.empty()) {
            LeftOutArea& left =
                leftOut_.emplace_back(LeftOutArea{area.tag, listFile, line, outcome.leftOut, {}});
            AppendLeftOutReason(left.reasonText, settings, area, outcome);
            if (own_ != nullptr) leftOutTags_.insert(left.tag);
            return;
        }
        if (own_ != nullptr) {
            if (NextBlocksHold(area.tag, written)) return;
        } else if (OldHolds(written) && problem_.empty()) {
            cursor_ += written.size();
            return;
        }
        // A read error inside OldHolds also leads here; SplitOld then keeps that problem without
        // reading again, and the check behind this call ends the work.
        Index();
        if (!problem_.empty()) return;
    }
    const std::size_t first = byTag_->First(area.tag);
    if (first == BlocksByTag::kNone) {
        if (outcome.blocks.empty()) return;
        // A new area listed on several lines gets one entry and counts once; the names from later
        // lines are added to it.
        const auto [entry, isNew] = addedAt_.emplace(area.tag, changes_.size());
        if (isNew) {
            AreaChange& change = changes_.emplace_back();
            change.kind = ChangeKind::Added;
            change.tag = area.tag;
            change.listFile = listFile;
            change.line = line;
            ++counts_.added;
        }
        const BlockText blocks = Split(written, false);
        std::vector<std::string>& names = changes_[entry->second].names;
        names.reserve(names.size() + blocks.blocks.size());
        for (const ReadBlock& block : blocks.blocks) {
            names.push_back(KeywordName(format_, block));
            // There is no old chain for a new tag, but an old block without a tag may have the
            // same name and is then kept.
            Keep(BlocksByTag::kNone, block);
        }
        return;
    }
    // Only a left-out line looks at this: an area that was written before is not turned into a
    // removed one by a later line that leaves it out.
    const bool seenBefore = seen_[first];
    seen_[first] = true;
    if (!outcome.blocks.empty()) {
        CompareArea(first, area, listFile, line, written);
        return;
    }
    // A tag listed twice says its reason once.
    if (seenBefore) return;
    LeftOutArea left{area.tag, listFile, line, outcome.leftOut, {}};
    AppendLeftOutReason(left.reasonText, settings, area, outcome);
    Removed(first, std::move(left));
}

void AreaChanges::CompareArea(std::size_t first, const AreaLine& area, std::string_view listFile,
                              std::int64_t line, std::string_view written) {
    const std::vector<ReadBlock>& oldBlocks = oldBlocks_.blocks;
    std::vector<std::size_t> unused;
    for (std::size_t block = first; block != BlocksByTag::kNone; block = byTag_->Next(block)) {
        // Blocks matched by an earlier line with the same tag are left out, so a second line is
        // compared with what remains.
        if (!used_[block]) unused.push_back(block);
    }
    // Unchanged, the area's text is the old file's from its first block to its last; inside a
    // division it begins with the old file's line that opened the division of those blocks.
    std::string_view inner = written;
    const std::string_view division =
        unused.empty() ? std::string_view() : oldBlocks[unused.front()].division;
    const std::string_view opening = LineAround(oldText_, division);
    const bool same = division.empty() || (!opening.empty() && StartsWith(inner, opening));
    if (same) inner.remove_prefix(opening.size());
    // The length check keeps the two framing lines from being the same bytes: a text of just one
    // such line stays as it is.
    if (inner.size() >= 2 * kFraming.size() && inner.substr(0, kFraming.size()) == kFraming &&
        inner.substr(inner.size() - kFraming.size()) == kFraming) {
        inner = inner.substr(kFraming.size(), inner.size() - 2 * kFraming.size());
    }
    if (same && !unused.empty()) {
        const char* const begin = oldBlocks[unused.front()].text.data();
        for (std::size_t i = 0; i < unused.size(); ++i) {
            const std::string_view text = oldBlocks[unused[i]].text;
            const char* const end = text.data() + text.size();
            if (oldBlocks[unused[i]].division != division) break;
            // With old blocks of 120 and 80 bytes and an inner text of 200, the first is too short
            // and the second ends exactly there, so the bytes decide. Old blocks behind the match
            // stay unused for a later line, or for Compare to report as gone.
            if (static_cast<std::size_t>(end - begin) < inner.size()) continue;
            if (static_cast<std::size_t>(end - begin) == inner.size() &&
                std::equal(inner.begin(), inner.end(), begin)) {
                for (std::size_t k = 0; k <= i; ++k) {
                    used_[unused[k]] = true;
                    kept_[unused[k]] = true;
                }
                return;
            }
            break;
        }
    }
    const BlockText now = Split(written, false);
    for (const ReadBlock& block : now.blocks)
        Keep(first, block);
    std::vector<BlockChange> blocks;
    // Blocks are paired by position, not by name, so a renumbered block shows as renamed and not
    // as one gone and one added. Surplus new blocks are added ones; surplus old ones stay unused
    // until Compare.
    const std::size_t paired = std::min(unused.size(), now.blocks.size());
    for (std::size_t i = 0; i < paired; ++i) {
        const ReadBlock& before = oldBlocks[unused[i]];
        const ReadBlock& after = now.blocks[i];
        used_[unused[i]] = true;
        BlockChange change;
        change.name = KeywordName(format_, after);
        // The names are built in full only where a part differs. The results can still be equal,
        // and then there is no renaming to tell.
        if (before.name != after.name || before.division != after.division ||
            oldBlocks_.format != &format_) {
            change.nameBefore = OldName(unused[i]);
            if (change.nameBefore == change.name) change.nameBefore.clear();
        }
        change.fields = own_ != nullptr ? own_->Compare(before.text, after.text)
                                        : format_.compareBlocks(before.text, after.text);
        // nameBefore already tells a new name, so the field would repeat it, and a mere difference
        // in the name field would count as a change.
        change.fields.erase(std::remove_if(change.fields.begin(), change.fields.end(),
                                           [](const FieldChange& field) {
                                               return field.field == BlockField::Name;
                                           }),
                            change.fields.end());
        if (change.fields.empty() && change.nameBefore.empty()) continue;
        blocks.push_back(std::move(change));
    }
    for (std::size_t i = paired; i < now.blocks.size(); ++i) {
        BlockChange change;
        change.name = KeywordName(format_, now.blocks[i]);
        change.added = true;
        blocks.push_back(std::move(change));
    }
    if (blocks.empty()) return;
    AreaChange& change = ChangedEntry(first, area.tag, listFile, line);
    for (BlockChange& block : blocks)
        change.blocks.push_back(std::move(block));
}

BlockText AreaChanges::Split(std::string_view text, bool wholeFile) const {
    // The blocks that come back point into `text`, which has to outlive them.
    return own_ != nullptr ? own_->Split(text, wholeFile) : format_.splitBlocks(text, wholeFile);
}

void AreaChanges::Keep(std::size_t first, const ReadBlock& block) {
    const std::string_view group = GroupOf(block.name);
    // Each new block claims at most one old block not yet claimed, so three new blocks of a group
    // against five old ones leave two to count as removed.
    for (std::size_t old = first; old != BlocksByTag::kNone; old = byTag_->Next(old)) {
        if (kept_[old] || GroupOf(oldBlocks_.blocks[old].name) != group) continue;
        kept_[old] = true;
        return;
    }
    const auto [begin, end] = untaggedByName_.equal_range(block.name);
    for (auto old = begin; old != end; ++old) {
        if (kept_[old->second]) continue;
        kept_[old->second] = true;
        return;
    }
}

void AreaChanges::Finish() {
    // The comparison may still have to read the old file, so it comes before the stream is let go.
    // No area may follow.
    Compare();
    // The old file is replaced next, which an open handle would hinder on some systems.
    stream_.reset();
}

void AreaChanges::Compare() {
    if (!indexed_) {
        // Unchanged, when the old file ends where the areas do.
        if (own_ != nullptr) {
            // On this early return, as on the one below, Index has not run, so the counts of old
            // areas and blocks it sets are not filled in.
            if (matchedBlocks_ == oldBlocks_.blocks.size()) return;
        } else {
            // Asking for one byte behind the cursor shows whether the old file goes on: if the
            // window still ends at the cursor, nothing follows.
            Fill(cursor_ + 1);
            if (cursor_ == windowStart_ + windowSize_ && problem_.empty()) return;
        }
        Index();
    }
    if (!problem_.empty()) return;
    const std::vector<ReadBlock>& oldBlocks = oldBlocks_.blocks;
    for (std::size_t block = 0; block < oldBlocks.size(); ++block) {
        if (!kept_[block]) ++counts_.removedBlocks;
        // A block without a tag is no area's: the run tells it once.
        if (used_[block] || oldBlocks[block].tag.empty()) continue;
        const std::size_t first = byTag_->First(oldBlocks[block].tag);
        // The area was met but this block found no partner, so only the block is gone. A tag that
        // was never met is removed as a whole at its first block, with no list line and no reason.
        if (seen_[first]) {
            BlockChange gone;
            gone.name = OldName(block);
            gone.removed = true;
            used_[block] = true;
            ChangedEntry(first, oldBlocks[block].tag, {}, 0).blocks.push_back(std::move(gone));
            continue;
        }
        Removed(first, LeftOutArea{std::string(oldBlocks[block].tag), {}, 0, LeftOut::None, {}});
    }
}

namespace {

void AppendQuoted(std::string& out, std::string_view value) {
    out += '"';
    AppendShowingTabs(out, value);
    out += '"';
}

}  // namespace

std::string_view FieldLabel(BlockField field, const AreaFormat& format) {
    // The table is indexed by the enum's value, so it needs an entry for each field, in the enum's
    // order; an empty label makes AppendBlockChanges use the general word.
    return (*format.fieldLabels)[static_cast<std::size_t>(field)];
}

void AppendBlockChanges(std::string& out, const AreaChange& change, const AreaFormat& format,
                        const ChangeWords& words) {
    // Blocks are parted by "; " and fields by ", " after a first ": ", as in: N: F "1" -> "2", G
    // "3" -> "4". An added or gone block has its word and no fields.
    const char* separator = "";
    for (const BlockChange& block : change.blocks) {
        out += separator;
        separator = "; ";
        out += block.name;
        if (block.added || block.removed) {
            out += block.added ? words.added : words.gone;
            continue;
        }
        if (!block.nameBefore.empty()) {
            out += words.was;
            out += block.nameBefore;
            out += ')';
        }
        const char* fieldSeparator = ": ";
        for (const FieldChange& field : block.fields) {
            out += fieldSeparator;
            fieldSeparator = ", ";
            const std::string_view label = FieldLabel(field.field, format);
            out += label.empty() ? words.other : label;
            out += ' ';
            AppendQuoted(out, field.before);
            out += " -> ";
            AppendQuoted(out, field.after);
        }
    }
}

std::string AreaChanges::ProblemText(Language language) const {
    // The message is put into the reader's language where it is known as such; else the text
    // stands as it was recorded.
    return problemSaid_ ? Say(language, *problemSaid_) : problem_;
}

std::string AreaChanges::UnreadText(Language language) const {
    return oldBlocks_.unreadSaid ? Say(language, *oldBlocks_.unreadSaid) : oldBlocks_.unread;
}

}  // namespace tarnvex
