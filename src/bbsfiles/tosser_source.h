// What the conversion asks of a tosser's configuration, whichever tosser wrote it: an area's
// entry by tag, the entries in file order for the findings, and the lines read otherwise than
// meant. A new tosser is one reader that implements TosserSource.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bbsfiles/system_control.h"
#include "common/warning.h"

namespace tarnvex {

enum class MessageBase : std::uint8_t { Squish, Msg, Jam, Unknown };

// What a reader noticed about an entry, said by the conversion when it matters: the first three
// when they keep the area from a block, the others when a block is written.
enum EntryNote : std::uint8_t {
    kNoteJam = 1,          // a JAM message base, which Maximus cannot read
    kNoteUnknownBase = 2,  // a base type nobody knows
    kNotePathWithoutSeparator = 4,
    kNotePathWithTab = 8,
    kNoteUnlistedAddress = 16,  // see `unlistedAddress`
    kNoteNoAddress = 32,        // the file names no address at all: said once per run
};

// One area of a tosser's configuration. Its texts point into the source.
struct TosserEntry {
    std::string_view tag;  // as written
    // Where the tosser keeps the messages; empty when the BBS gets none: no path, passthrough,
    // or one the tosser itself would refuse.
    std::string_view path;
    MessageBase base = MessageBase::Squish;
    std::string_view baseName;  // the type's name as written, for MessageBase::Unknown
    bool passthrough = false;
    std::int32_t addressIndex = 0;  // in the system control file's addresses
    // The address the entry names where the system control file lacks it; the index is 0 then.
    std::optional<std::string_view> unlistedAddress;
    std::uint8_t notes = 0;  // EntryNote bits
    // The purge limits the tosser keeps for the area, by count and by age; 0: none.
    std::int32_t renumMax = 0;
    std::int32_t renumDays = 0;
    std::string_view file;
    std::int64_t line = 0;
    std::size_t position = 0;  // among the source's entries, from 0, so that a run can mark it
    // How the file's own words name the entry's kind and its passthrough, for the log.
    std::string_view keyword;
    std::string_view passthroughWords;
};

// A line of the source that reads otherwise than its author most likely meant.
struct MisreadLine {
    enum class Kind : std::uint8_t { NoMatch, Misread };
    std::string_view file;
    std::int64_t line = 0;
    std::string_view tag;
    Kind kind = Kind::NoMatch;
};

class TosserSource {
  public:
    virtual ~TosserSource() = default;
    TosserSource(const TosserSource&) = delete;
    TosserSource& operator=(const TosserSource&) = delete;

    // The entry of `tag`, compared without case; of several entries of one tag the first.
    virtual std::optional<TosserEntry> Find(std::string_view tag,
                                            const AddressTable& addresses) const = 0;
    // Entries are numbered from 0 in file order; the count bounds the positions.
    virtual std::size_t EntryCount() const = 0;
    // The entry at `position` when it is the first of its tag; only its place and words are
    // filled (tag, file, line, position, keyword).
    virtual std::optional<TosserEntry> FirstOfTag(std::size_t position) const = 0;
    // The warning of `note`, which `entry` carries, at the entry's file and line, about the area
    // of the list that `areaTag` names; `addresses` as for Find, whose file a note on the
    // address names.
    virtual Warning NoteWarning(const TosserEntry& entry, EntryNote note, std::string_view areaTag,
                                const AddressTable& addresses) const = 0;
    // The lines that most likely read otherwise than meant, in file order.
    virtual std::vector<MisreadLine> MisreadLines(const AddressTable& addresses) const = 0;

  protected:
    TosserSource() = default;
    TosserSource(TosserSource&&) = default;
    TosserSource& operator=(TosserSource&&) = default;
};

}  // namespace tarnvex
