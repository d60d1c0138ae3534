// Looking areas up in the tosser configuration: message-base path, Squish flag, address index.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bbsfiles/include_files.h"
#include "bbsfiles/system_control.h"
#include "bbsfiles/tosser_source.h"
#include "common/line_reader.h"
#include "common/tag_table.h"
#include "common/text.h"
#include "common/text_store.h"
#include "common/warning.h"

namespace tarnvex {

struct TosserArea {
    // Empty when the tosser does not store the area: no line, no path, or passthru. Points into
    // the TosserIndex it came from.
    std::string_view messageBasePath;
    bool squishFormat = false;
    bool passthru = false;  // the line has the "-0" mark
    std::int32_t addressIndex = 0;
    // The text of a "-p" mark that names no address of the system's, which leaves
    // the index at 0; empty otherwise. Points into the line.
    std::optional<std::string_view> unlistedAddress;
    // The purge limits of `-$m<n>` and `-$d<n>`; 0: none.
    std::int32_t renumMax = 0;
    std::int32_t renumDays = 0;
};

// An area line of an AREAS.BBS: `[#][$]PATH TAG` and the nodes, among them the flags of an
// `echoarea` line. Its texts point into the line.
struct AreasBbsArea {
    std::string_view path;  // empty for a passthrough area
    std::string_view tag;
    bool squishFormat = false;  // `$` before the path or a `-$` flag; else *.MSG
    bool passthru = false;      // `#` before the path or a `-0` flag
    bool passthruByFlag = false;
    std::optional<std::string_view> address;  // the text of the first `-p` flag
};

// The area of one AREAS.BBS line (line end cut off; a `;` starts a comment), or nothing for a
// line that names none. The first line that is not blank may be the origin line instead, which
// IsAreasBbsOriginLine tells.
std::optional<AreasBbsArea> ParseAreasBbsLine(std::string_view line);
bool IsAreasBbsOriginLine(std::string_view line);
// The line without its comment and trailing blanks.
std::string_view AreasBbsText(std::string_view line);

// A line the index keeps, newline cut off. Points into the TosserIndex.
struct TosserLine {
    std::string_view file;
    std::string_view text;
    std::string_view tag;     // empty for a line that is no `echoarea` line
    std::int64_t number = 0;  // in the file, from 1
    bool counts = false;      // the first `echoarea` line of its tag: the one lookups find
};

// The `echoarea` lines of a tosser configuration, with the files it includes and the areas of
// its AREAS.BBS, each found by its tag: the files are read once and every lookup is answered
// from memory, since re-reading them per area would make a run quadratic in the number of
// areas. Of several lines of one tag the first counts; the AREAS.BBS comes after all others.
class TosserIndex final : public TosserSource {
  public:
    // Reads the whole configuration, which the entries and warnings name `file`, and through
    // `opener` the files its `Include` and `AreasBBS` lines name. A read that
    // fails before its end leaves the lines before it, and so do kept lines past 4 GiB or lines
    // past 2^40, which no tosser writes (EFBIG). The lines that hold a tab are kept only when
    // asked for: finding them costs a search of every line. Without an opener an include
    // cannot be opened.
    static ReadResult<TosserIndex> Read(std::istream& stream, bool keepLinesWithTabs = false,
                                        std::string_view file = {}, const FileOpener& opener = {});

    // Why an included file or the AREAS.BBS could not be read, which ended the read there.
    const std::optional<IncludeError>& IncludeFailure() const { return includeFailure_; }
    // The files read, by the names their lines give them: the main file first.
    const std::deque<std::string>& Files() const { return files_; }

    // The entry of the line `tag` finds, parsed at each lookup: the index keeps the text alone.
    std::optional<TosserEntry> Find(std::string_view tag,
                                    const AddressTable& addresses) const override;
    // The same for the line at `position`, where the list is this file's own areas.
    TosserEntry EntryAt(std::size_t position, const AddressTable& addresses) const;
    // The kept lines count as entries; a line without tag is the first of none.
    std::size_t EntryCount() const override { return LineCount(); }
    // A tag that holds a tab is left to MisreadLines.
    std::optional<TosserEntry> FirstOfTag(std::size_t position) const override;
    Warning NoteWarning(const TosserEntry& entry, EntryNote note, std::string_view areaTag,
                        const AddressTable& addresses) const override;
    std::vector<MisreadLine> MisreadLines(const AddressTable& addresses) const override;

    // The position of the line of `tag` (compared without case), or nothing.
    std::optional<std::size_t> Find(std::string_view tag) const;

    // The kept lines, counted in file order from 0: every `echoarea` line and, when asked for,
    // every line that holds a tab, whatever its keyword, since a file edited with tabs reads
    // otherwise than its author meant and the run says so.
    std::size_t LineCount() const { return lines_.size(); }
    TosserLine Line(std::size_t position) const;
    // The positions of the kept lines that hold a tab, ascending.
    const std::vector<std::size_t>& LinesWithTabs() const { return linesWithTabs_; }
    // What the file holds that was read otherwise than most likely meant, each with its line.
    const std::vector<Warning>& Warnings() const { return warnings_; }

    // The text of a kept line: what a lookup needs.
    std::string_view Text(std::size_t position) const {
        return std::string_view(texts_.At(lines_[position].offset), lines_[position].length);
    }

  private:
    // A kept line in sixteen bytes: an index holds one per area.
    struct Stored {
        std::uint32_t offset;  // of the text in `texts_`
        // The line number in 40 bits: a file of blank lines passes 2^31 lines at 2 GiB.
        std::uint32_t numberLow;
        std::uint16_t length;
        std::uint16_t tagOffset;  // within the line
        std::uint16_t tagLength;
        std::uint8_t numberHigh;
        bool counts;

        std::int64_t Number() const {
            return static_cast<std::int64_t>(std::uint64_t{numberHigh} << 32 | numberLow);
        }
    };
    static constexpr std::int64_t kLastLineNumber = (std::int64_t{1} << 40) - 1;
    friend class TosserIndexReader;
    TosserIndex() = default;
    TosserEntry Place(std::size_t position) const;
    // The number of the file that holds the kept line at `position`.
    std::uint32_t FileOf(std::size_t position) const;
    bool InAreasBbs(std::size_t position) const { return position >= areasBbsStart_; }

    std::string_view TagOf(const Stored& stored) const {
        return std::string_view(texts_.At(stored.offset) + stored.tagOffset, stored.tagLength);
    }
    bool IsTag(std::size_t position, std::string_view tag) const {
        return EqualsNoCase(TagOf(lines_[position]), tag);
    }

    TextStore texts_;  // the kept lines back to back
    std::vector<Stored> lines_;
    std::vector<std::size_t> linesWithTabs_;
    std::vector<Warning> warnings_;
    TagTable tags_;                  // the lines' positions by their tag
    std::deque<std::string> files_;  // a deque, so that views of its names stay valid
    // Where each file's run of kept lines begins: a file number per run, not per line.
    struct FileRun {
        std::size_t start;
        std::uint32_t file;
    };
    std::vector<FileRun> fileRuns_;
    std::size_t areasBbsStart_ = static_cast<std::size_t>(-1);  // its first kept line
    std::optional<IncludeError> includeFailure_;
};

// The result for one matching tosser line (newline already cut off).
TosserArea ParseTosserLine(std::string_view line, const AddressTable& addresses);

// How a tab in a tosser line changes what the program reads from it. The program takes only
// the space as a separator; a file edited with tabs reads otherwise than its author meant.
enum class TabUse {
    None,     // no tab, not an `echoarea` line, or a tab that changes nothing read
    NoMatch,  // keyword or tag holds a tab: the line matches no area
    Misread,  // the tag matches, but the path or the address holds a tab
};

// `line` without its line end; `addresses` as for ParseTosserLine.
TabUse ClassifyTabs(std::string_view line, const AddressTable& addresses);

}  // namespace tarnvex
