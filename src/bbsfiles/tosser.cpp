/*
 * Reads a tosser configuration once into an in-memory index of area lines and answers lookups by
 * tag from the stored text. The reader descends into an include at the line that names it and
 * takes the AREAS.BBS last; then it enters the tags in line order, so the first line of a tag
 * wins. An entry lookup parses the stored line anew, with the parser that fits its position: lines
 * from `areasBbsStart_` on are AREAS.BBS lines. Lines with tabs are parsed twice, as read and as
 * meant, to tell whether the tab matters.
 */
#include "bbsfiles/tosser.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "common/line_reader.h"
#include "common/text.h"

namespace tarnvex {

namespace {

// The tag of a line that could match a lookup: first token `echoarea`, second token the tag.
bool EchoAreaTag(std::string_view line, std::string_view& tag) {
    WordCursor cursor{line};
    std::string_view keyword;
    // The tag is taken before the keyword is compared, so `tag` can hold the second word of some
    // other line when this returns false. Callers must look at the result first.
    return TakeToken(cursor, keyword) && TakeToken(cursor, tag) &&
           EqualsNoCase(keyword, "echoarea");
}

// The tag its author meant, who took a tab for a separator as well.
bool MeantEchoAreaTag(std::string_view line, std::string_view& tag) {
    WordCursor cursor{line};
    std::string_view keyword;
    return TakeWord(cursor, kBlanks, keyword) && TakeWord(cursor, kBlanks, tag) &&
           EqualsNoCase(keyword, "echoarea");
}

// The index of the `-p` address `address` in `addresses`, or the address as unlisted.
void FindAddress(std::string_view address, const AddressTable& addresses, TosserArea& area) {
    const AddressLookup found = addresses.Lookup(address);
    area.addressIndex = found.index;
    area.unlistedAddress = found.unlisted;
}

// What an AREAS.BBS line gives the lookup, as an `echoarea` line would give it; the entry learns
// which mark made the area passthrough.
TosserArea AreaOfAreasBbsLine(std::string_view line, const AddressTable& addresses,
                              TosserEntry& entry) {
    TosserArea area;
    const std::optional<AreasBbsArea> read = ParseAreasBbsLine(line);
    if (!read) return area;
    area.messageBasePath = read->path;
    area.squishFormat = read->squishFormat;
    area.passthru = read->passthru;
    if (read->address) FindAddress(*read->address, addresses, area);
    // Place has already set the words for `-0`, so they change just where `#` alone made the area
    // passthrough; a line with both marks keeps `-0`.
    if (read->passthru && !read->passthruByFlag) entry.passthroughWords = "passthru (#)";
    return area;
}

}  // namespace

// One read of a tosser configuration with its includes and its AREAS.BBS.
class TosserIndexReader {
  public:
    TosserIndexReader(bool keepLinesWithTabs, const FileOpener& opener)
        : keepLinesWithTabs_(keepLinesWithTabs), walk_(opener, IncludeLimits{}, index_.files_) {}

    ReadResult<TosserIndex> Read(std::istream& stream, std::string_view file) {
        static_assert(kBbsLineLimit <= 0xFFFF && kBbsLineLimit <= TextStore::kChunkSize,
                      "a line's length is kept in 16 bits and a line fits a chunk");
        static_assert(sizeof(TosserIndex::Stored) == 16, "an index holds one per area");
        const bool whole = walk_.ReadMain(stream, std::string(file), Lines{this, false});
        // Skipped when the main walk ended early, so that the index ends where the read stopped.
        if (whole && areasBbs_) ReadAreasBbs();
        index_.includeFailure_ = std::move(walk_.Error());
        // Also runs after a failed read, so the lines kept before the failure can still be looked
        // up. It must come before the index is moved out, which leaves this reader good for a
        // single Read.
        IndexTags();
        return {std::move(index_), std::move(mainStatus_)};
    }

  private:
    // An `AreasBBS` line put off until the walk is over: the name it gives, the number of the file
    // it stands in and its line there.
    struct Named {
        std::string name;
        std::uint32_t from;
        std::int64_t line;
    };

    // What the walk reads a file with: its lines, as SQUISH.CFG's or as an AREAS.BBS's.
    struct Lines {
        TosserIndexReader* reader;
        bool areasBbs;
        bool operator()(std::istream& stream, std::uint32_t file) const {
            return reader->ReadLines(stream, file, areasBbs);
        }
    };

    // Reads the lines of file number `file`; false when the read ended early.
    bool ReadLines(std::istream& stream, std::uint32_t file, bool areasBbs) {
        // The reader and the line buffer are local to each call because an include re-enters
        // ReadLines from Directive while the outer file is still half read.
        LineReader reader{stream, kBbsLineLimit};
        std::string line;
        std::string_view tag;
        // Stays true until the first line with text left after its comment is cut; a `!` in a
        // later line is part of an area line.
        bool originPossible = areasBbs;
        StartRun(file);
        while (reader.ReadLine(line)) {
            if (reader.LineNumber() == 1 && reader.SkippedByteOrderMark()) {
                Warn(ByteOrderMarkWarning(), file);
            }
            if (reader.CutLength() > 0) Warn(LineCutWarning(reader), file);
            StripNewline(line);
            const std::int64_t number = reader.LineNumber();
            std::string_view kept = line;
            bool isArea = false;
            bool hasTab = false;
            if (areasBbs) {
                kept = AreasBbsText(line);
                if (kept.empty()) continue;
                const bool origin = originPossible && IsAreasBbsOriginLine(kept);
                originPossible = false;
                if (origin) continue;
                const std::optional<AreasBbsArea> area = ParseAreasBbsLine(kept);
                if (!area) continue;
                // This view lies inside `kept`, as Keep needs to work out the tag's offset.
                tag = area->tag;
                isArea = true;
            } else {
                isArea = EchoAreaTag(line, tag);
                hasTab = keepLinesWithTabs_ &&
                         std::string_view(line).find('\t') != std::string_view::npos;
                // An include is read here, before its own line is kept for a tab, so that line's
                // position follows those of the included file. Directive has started a new run for
                // this file by then, which keeps the line's file right.
                if (!isArea && !Directive(line, file, number)) return false;
                if (!isArea && !hasTab) continue;
            }
            // `tag` may be left over from an earlier line or be the second word of a line that is
            // no area, hence the empty view for such lines.
            if (!Keep(kept, isArea ? tag : std::string_view(), number, hasTab)) {
                // The failure is reported against the main file, whichever file's line went over
                // the limit.
                mainStatus_ = ErrnoFailure(index_.files_[0], "read", EFBIG);
                return false;
            }
        }
        if (!reader.Failed()) return true;
        // File 0 is the main file, whose failure becomes the status of the whole read; a failure
        // in an include or the AREAS.BBS is handed to the walk as an include error.
        if (file == 0) {
            mainStatus_ = reader.ReadStatus();
            return false;
        }
        IncludeError error;
        error.kind = IncludeError::Kind::ReadFailed;
        error.status = reader.ReadStatus();
        return walk_.Fail(std::move(error));
    }

    // `Include` and `AreasBBS`, whose first word Squish takes without case; false when an
    // include failed.
    bool Directive(std::string_view line, std::uint32_t file, std::int64_t number) {
        WordCursor cursor{line};
        std::string_view keyword;
        std::string_view name;
        if (!TakeWord(cursor, kBlanks, keyword) || !TakeWord(cursor, kBlanks, name)) return true;
        if (EqualsNoCase(keyword, "areasbbs")) {
            // The name is copied since it points into the line buffer, which the next read
            // overwrites. A later line replaces an earlier one, also across included files.
            areasBbs_ = Named{std::string(name), file, number};
            return true;
        }
        if (!EqualsNoCase(keyword, "include")) return true;
        if (!walk_.Include(std::string(name), number, "include", Lines{this, false})) return false;
        // The included file began a run of its own; without this the rest of this file's lines
        // would be counted as the include's.
        StartRun(file);
        return true;
    }

    // Read after all lines: nothing includes it.
    void ReadAreasBbs() {
        // Set before the first AREAS.BBS line is kept: from this position on, lines go to the
        // AREAS.BBS parser. Without an `AreasBBS` line the start keeps its largest value, and no
        // position reaches it.
        index_.areasBbsStart_ = index_.lines_.size();
        walk_.ReadAfter(areasBbs_->from, areasBbs_->name, areasBbs_->line, "AreasBBS",
                        Lines{this, true});
    }

    void Warn(Warning warning, std::uint32_t file) {
        warning.file = index_.files_[file];
        index_.warnings_.push_back(std::move(warning));
    }

    // The kept lines from here on are of `file`.
    void StartRun(std::uint32_t file) {
        std::vector<TosserIndex::FileRun>& runs = index_.fileRuns_;
        // A run that kept no line is dropped, so starts strictly ascend, as the binary search in
        // FileOf needs. With runs {0, file 0} and {5, file 1} and still 5 lines, going back to
        // file 0 removes the second run and then adds nothing, since file 0 is last again.
        if (!runs.empty() && runs.back().start == index_.lines_.size()) runs.pop_back();
        if (runs.empty() || runs.back().file != file) {
            runs.push_back(TosserIndex::FileRun{index_.lines_.size(), file});
        }
    }

    // False past 32 bits of text or 40 bits of line numbers, where no tosser's file lies.
    bool Keep(std::string_view line, std::string_view tag, std::int64_t number, bool hasTab) {
        // The line number is checked first, so a line refused for it adds no text to the store.
        const std::optional<std::uint32_t> offset =
            number > TosserIndex::kLastLineNumber ? std::nullopt : index_.texts_.Add(line);
        if (!offset) return false;
        // An empty tag may have a null data pointer, which must not enter the subtraction;
        // otherwise `tag` has to be a view into `line`.
        const auto tagOffset =
            tag.empty() ? 0 : static_cast<std::uint16_t>(tag.data() - line.data());
        index_.lines_.push_back(TosserIndex::Stored{
            *offset, static_cast<std::uint32_t>(number), static_cast<std::uint16_t>(line.size()),
            static_cast<std::uint16_t>(tagOffset), static_cast<std::uint16_t>(tag.size()),
            static_cast<std::uint8_t>(number >> 32), false});
        if (!tag.empty()) ++tags_;
        if (hasTab) index_.linesWithTabs_.push_back(index_.lines_.size() - 1);
        return true;
    }

    // Goes through the positions in ascending order, which is what makes the first line of a tag
    // the one that is found. Lines kept just for a tab have no tag and stay out of the table, with
    // `counts` false.
    void IndexTags() {
        index_.tags_ = TagTable(tags_);
        for (std::size_t position = 0; position < index_.lines_.size(); ++position) {
            TosserIndex::Stored& stored = index_.lines_[position];
            if (stored.tagLength == 0) continue;
            const std::string_view tag = index_.TagOf(stored);
            const auto isTag = [this, tag](std::size_t at) { return index_.IsTag(at, tag); };
            // The first line of a tag stays.
            const std::size_t first = index_.tags_.Add(tag, position, isTag);
            stored.counts = first == position;
            // Within one file a second line has always gone unsaid.
            const std::uint32_t file = index_.FileOf(position);
            if (!stored.counts && index_.FileOf(first) != file) {
                const TosserLine earlier = index_.Line(first);
                Warning warning = Warning::SaidAtLine(
                    WarningKind::TosserTagTwice, Message::TosserTagTwice,
                    {std::string(tag), std::string(earlier.file), std::to_string(earlier.number)},
                    tag, stored.Number());
                Warn(std::move(warning), file);
            }
        }
    }

    bool keepLinesWithTabs_;
    TosserIndex index_;
    IncludeWalk walk_;
    std::optional<Named> areasBbs_;  // the last `AreasBBS` line counts
    Status mainStatus_;              // a read of the main file that failed, or too much kept
    std::size_t tags_ = 0;
};

ReadResult<TosserIndex> TosserIndex::Read(std::istream& stream, bool keepLinesWithTabs,
                                          std::string_view file, const FileOpener& opener) {
    return TosserIndexReader(keepLinesWithTabs, opener).Read(stream, file);
}

// Takes the last run that starts at or before `position`. With starts 0, 5 and 8, position 6 finds
// the run at 8 as the first one beyond it and steps back to the run at 5.
std::uint32_t TosserIndex::FileOf(std::size_t position) const {
    const auto after =
        std::upper_bound(fileRuns_.begin(), fileRuns_.end(), position,
                         [](std::size_t at, const FileRun& run) { return at < run.start; });
    return after == fileRuns_.begin() ? 0 : std::prev(after)->file;
}

std::optional<std::size_t> TosserIndex::Find(std::string_view tag) const {
    const std::size_t position =
        tags_.Find(tag, [this, tag](std::size_t at) { return IsTag(at, tag); });
    if (position == TagTable::kNone) return std::nullopt;
    return position;
}

TosserLine TosserIndex::Line(std::size_t position) const {
    const Stored& stored = lines_[position];
    const std::string_view text = Text(position);
    return TosserLine{files_[FileOf(position)], text,
                      text.substr(stored.tagOffset, stored.tagLength), stored.Number(),
                      stored.counts};
}

// Fills in what is known without parsing the line. The passthrough words are a default that
// AreaOfAreasBbsLine may replace, so EntryAt has to call this first.
TosserEntry TosserIndex::Place(std::size_t position) const {
    const TosserLine line = Line(position);
    TosserEntry entry;
    entry.tag = line.tag;
    entry.file = line.file;
    entry.line = line.number;
    entry.position = position;
    entry.keyword = InAreasBbs(position) ? "area" : "echoarea";
    entry.passthroughWords = "passthru (-0)";
    return entry;
}

std::optional<TosserEntry> TosserIndex::Find(std::string_view tag,
                                             const AddressTable& addresses) const {
    const std::optional<std::size_t> position = Find(tag);
    if (!position) return std::nullopt;
    return EntryAt(*position, addresses);
}

// The texts of the entry point into the index, which must outlive it. The purge limits remain 0
// for an AREAS.BBS line, whose parser does not read them.
TosserEntry TosserIndex::EntryAt(std::size_t position, const AddressTable& addresses) const {
    TosserEntry entry = Place(position);
    const TosserArea area = InAreasBbs(position)
                                ? AreaOfAreasBbsLine(Text(position), addresses, entry)
                                : ParseTosserLine(Text(position), addresses);
    entry.path = area.messageBasePath;
    entry.base = area.squishFormat ? MessageBase::Squish : MessageBase::Msg;
    entry.passthrough = area.passthru;
    entry.renumMax = area.renumMax;
    entry.renumDays = area.renumDays;
    entry.addressIndex = area.addressIndex;
    entry.unlistedAddress = area.unlistedAddress;
    if (area.messageBasePath.find('\t') != std::string_view::npos) entry.notes |= kNotePathWithTab;
    if (area.unlistedAddress) entry.notes |= kNoteUnlistedAddress;
    return entry;
}

std::optional<TosserEntry> TosserIndex::FirstOfTag(std::size_t position) const {
    const Stored& stored = lines_[position];
    // `counts` is false for untagged lines as well as for repeated tags, so both give nothing.
    if (!stored.counts || TagOf(stored).find('\t') != std::string_view::npos) return std::nullopt;
    return Place(position);
}

Warning TosserIndex::NoteWarning(const TosserEntry& entry, EntryNote note, std::string_view areaTag,
                                 const AddressTable& addresses) const {
    std::string shown;
    Warning warning = Warning(WarningKind::ValueWithTab, {}, areaTag);
    // EntryAt sets two notes, this one and the unlisted address; a note other than the path's
    // takes the address branch.
    if (note == kNotePathWithTab) {
        AppendShowingTabs(shown, entry.path);
        warning =
            Warning::SaidAtLine(WarningKind::ValueWithTab, Message::TosserPathWithTab,
                                {std::string(areaTag), std::move(shown)}, areaTag, entry.line);
    } else {
        AppendShowingTabs(shown, entry.unlistedAddress.value_or(std::string_view()));
        warning = Warning::SaidAtLine(
            WarningKind::AddressNotListed, Message::TosserAddressNotListed,
            {std::move(shown), std::string(areaTag), std::string(addresses.File())}, areaTag,
            entry.line);
    }
    warning.file = entry.file;
    return warning;
}

std::vector<MisreadLine> TosserIndex::MisreadLines(const AddressTable& addresses) const {
    std::vector<MisreadLine> misread;
    // The list is filled just when Read was asked to keep lines with tabs, and AREAS.BBS lines do
    // not enter it; otherwise the result is empty.
    for (const std::size_t position : linesWithTabs_) {
        const TosserLine line = Line(position);
        const TabUse use = ClassifyTabs(line.text, addresses);
        if (use == TabUse::None) continue;
        misread.push_back(MisreadLine{
            line.file, line.number, line.tag,
            use == TabUse::NoMatch ? MisreadLine::Kind::NoMatch : MisreadLine::Kind::Misread});
    }
    return misread;
}

TosserArea ParseTosserLine(std::string_view line, const AddressTable& addresses) {
    TosserArea area;
    // A `$` anywhere counts, so a purge flag such as `-$m500` marks the area as Squish too.
    area.squishFormat = line.find('$') != std::string_view::npos;
    WordCursor cursor{line};
    std::string_view keyword;
    std::string_view tag;
    std::string_view path;
    if (TakeToken(cursor, keyword) && TakeToken(cursor, tag) && TakeToken(cursor, path)) {
        area.messageBasePath = path;
    }
    // The marks are plain text anywhere in the line, with exact case: inside a tag or a path
    // they count just as well. One pass over the dashes finds both.
    std::size_t mark = std::string_view::npos;
    // The search resumes right after each dash, so `--0` is still found by its second dash. For
    // `-p` the first mark is kept.
    for (std::size_t dash = line.find('-');
         dash != std::string_view::npos && dash + 1 < line.size();
         dash = line.find('-', dash + 1)) {
        if (line[dash + 1] == '0') area.passthru = true;
        if (line[dash + 1] == 'p' && mark == std::string_view::npos) mark = dash;
        if (area.passthru && mark != std::string_view::npos) break;
    }
    // Done after the scan, since the `-0` may stand behind the path already taken.
    if (area.passthru) area.messageBasePath = {};
    for (std::size_t at = line.find("-$"); at != std::string_view::npos;
         at = line.find("-$", at + 2)) {
        // A flag needs a letter and at least one digit after `-$`: `-$m500 -$d30` gives 500 and
        // 30, while a bare `-$m` changes nothing. Of repeated flags the last one counts.
        if (at + 3 >= line.size() || (line[at + 3] < '0' || line[at + 3] > '9')) continue;
        const std::string_view digits = line.substr(at + 3);
        if (line[at + 2] == 'm') area.renumMax = ParseDecimal(digits);
        if (line[at + 2] == 'd') area.renumDays = ParseDecimal(digits);
    }
    if (mark != std::string_view::npos) {
        std::string_view address = line.substr(mark + 2);
        // The address ends at the next space or the line's end; a tab does not end it and becomes
        // part of the text looked up.
        FindAddress(address.substr(0, address.find(' ')), addresses, area);
    }
    return area;
}

std::string_view AreasBbsText(std::string_view line) {
    // The cut is at the first `;` wherever it stands, even within a word. The result is a view
    // into `line`, so offsets into the original text hold.
    return TrimWord(line.substr(0, line.find(';')), kBlanks);
}

bool IsAreasBbsOriginLine(std::string_view line) {
    // Tests for a `!` anywhere before the comment, so it is meaningful just for the first line
    // with text; an area path with a `!` would pass as well.
    return AreasBbsText(line).find('!') != std::string_view::npos;
}

std::optional<AreasBbsArea> ParseAreasBbsLine(std::string_view line) {
    WordCursor cursor{AreasBbsText(line)};
    AreasBbsArea area;
    std::string_view path;
    // `#` and `$` stand before the path, attached or as words of their own, in either order.
    while (path.empty()) {
        if (!TakeWord(cursor, kBlanks, path)) return std::nullopt;
        // A word made up of marks alone ends up empty, and the loop takes the next one. In `#
        // $C:\MSG\A TAG` the `#` sets passthrough, then `$` sets Squish and leaves `C:\MSG\A` as
        // the path.
        while (!path.empty() && (path.front() == '#' || path.front() == '$')) {
            (path.front() == '#' ? area.passthru : area.squishFormat) = true;
            path.remove_prefix(1);
        }
    }
    if (!TakeWord(cursor, kBlanks, area.tag)) return std::nullopt;
    std::string_view word;
    while (TakeWord(cursor, kBlanks, word)) {
        // Here a flag must begin a word, unlike in ParseTosserLine, so a dash inside a node's text
        // sets nothing.
        if (word.size() < 2 || word[0] != '-') continue;
        if (word[1] == '0') area.passthru = area.passthruByFlag = true;
        if (word[1] == '$') area.squishFormat = true;
        if (word[1] == 'p' && !area.address) area.address = word.substr(2);
    }
    // Decided last because a `-0` comes after the path.
    if (!area.passthru) area.path = path;
    return area;
}

TabUse ClassifyTabs(std::string_view line, const AddressTable& addresses) {
    if (line.find('\t') == std::string_view::npos) return TabUse::None;
    std::string_view meantTag;
    if (!MeantEchoAreaTag(line, meantTag)) return TabUse::None;
    std::string_view readTag;
    // In `EchoArea FIDO<tab>C:\MSG` the tag read is everything after the first space, while `FIDO`
    // was meant, so the line cannot match its area.
    if (!EchoAreaTag(line, readTag) || readTag != meantTag) return TabUse::NoMatch;

    std::string meant(line);
    // Each tab becomes one space, which gives the line as its author saw it. `asMeant` points into
    // this copy, so its views are good just within this function.
    std::replace(meant.begin(), meant.end(), '\t', ' ');
    const TosserArea read = ParseTosserLine(line, addresses);
    const TosserArea asMeant = ParseTosserLine(meant, addresses);
    // The path and the address are the parts a tab can stretch. The other marks are searched as
    // plain text and come out the same in both readings.
    return read.messageBasePath == asMeant.messageBasePath &&
                   read.addressIndex == asMeant.addressIndex
               ? TabUse::None
               : TabUse::Misread;
}

}  // namespace tarnvex
