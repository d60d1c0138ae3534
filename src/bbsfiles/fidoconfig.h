// The Husky tosser's configuration, "fidoconfig", read as the tosser reads it: its echomail and
// local areas, its addresses, and lookups by tag. `include` opens further files through an
// opener the caller supplies, so that this reader opens nothing itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "bbsfiles/include_files.h"
#include "bbsfiles/system_control.h"
#include "bbsfiles/tosser_source.h"
#include "common/ftn_address.h"
#include "common/tag_table.h"
#include "common/text.h"
#include "common/text_store.h"
#include "common/warning.h"

namespace tarnvex {

enum class FidoAreaKind : std::uint8_t { Echo, Local };

enum class FidoMessageBase : std::uint8_t { Squish, Msg, Jam, Other };

// One `EchoArea` or `LocalArea` line, with the defaults that reach it applied. Its texts point
// into the Fidoconfig that read it.
struct FidoArea {
    std::string_view tag;      // as written
    std::string_view path;     // the path token after expansion; empty for passthrough or none
    std::string_view address;  // from `-a`; empty: the first `Address` of the file
    std::string_view group;    // from `-g`, an `AreaGroup` pattern or the defaults; any word
    std::optional<std::string_view> description;  // from `-d`
    std::string_view baseName;                    // the `-b` value when it names no type we know
    std::int64_t line = 0;                        // from 1
    std::uint32_t file = 0;      // Fidoconfig::FileName's number of the file that holds the line
    std::uint32_t position = 0;  // in Fidoconfig::Areas(), so that a run can mark it by number
    FidoMessageBase base = FidoMessageBase::Squish;
    FidoAreaKind kind = FidoAreaKind::Echo;
    bool passthrough = false;
    // The path token holds the platform's path separator. Without one the tosser refuses the
    // file; a passthrough area needs none.
    bool pathHasSeparator = false;
    // Its tag stands on an earlier line too, which is the one that counts.
    bool repeated = false;
    // The purge limits: `-$m` messages, `-p` days; 0: none.
    std::int32_t renumMax = 0;
    std::int32_t renumDays = 0;
};

// The bounds of one read, far above any real configuration: a file that passes one, such as
// includes that double at every level or copies of a large variable, ends the read with an
// error instead of taking hours or gigabytes.
struct FidoconfigLimits {
    // All files read, an include counted as often as it is read.
    std::uint64_t bytesRead = std::uint64_t{1} << 30;
    std::uint32_t filesRead = IncludeLimits{}.files;     // the main file and every include read
    std::size_t includeDepth = IncludeLimits{}.depth;    // includes within includes
    std::size_t expandedLine = std::size_t{256} * 1024;  // a line with its variables expanded
    std::size_t variables = std::size_t{1} << 20;        // names and values of all variables
    std::uint64_t expanded = std::uint64_t{256} << 20;   // all lines expanded, together
};

struct FidoconfigOptions {
    std::string module = "hpt";  // [module]: the tosser's view of the file
    // The platform's, which the caller knows: UNIX and '/', or WIN and '\\'.
    std::string os = "UNIX";   // [OS]
    char pathSeparator = '/';  // a path token without it is no path
    // The environment, which [name] falls back to; none when empty.
    std::function<std::optional<std::string>(std::string_view name)> environment;
    FidoconfigLimits limits;
};

// Logical lines (continuation lines joined) longer than this are skipped with a warning, so that
// a runaway line does not eat the memory.
constexpr std::size_t kFidoLineLimit = std::size_t{256} * 1024;

class Fidoconfig;
using FidoconfigResult = std::variant<Fidoconfig, IncludeError>;

// A read fidoconfig. Move-only: its lookup table points into its own areas.
class Fidoconfig final : public TosserSource {
  public:
    // Reads `mainFile` and what it includes. The areas' and warnings' file names point into the
    // result.
    static FidoconfigResult Read(const std::string& mainFile, const FileOpener& opener,
                                 const FidoconfigOptions& options);

    Fidoconfig(Fidoconfig&&) = default;
    Fidoconfig& operator=(Fidoconfig&&) = default;
    Fidoconfig(const Fidoconfig&) = delete;
    Fidoconfig& operator=(const Fidoconfig&) = delete;
    ~Fidoconfig() override = default;

    // Every `EchoArea` and `LocalArea` in the order the tosser reads them, duplicates included.
    // A deque: a growing list of 100,000 areas is never copied over.
    const std::deque<FidoArea>& Areas() const { return areas_; }
    // The `Address` lines in file order, as written after expansion.
    const std::vector<std::string>& Addresses() const { return addresses_; }
    // What the reader found and went on from, with file and line.
    const std::vector<Warning>& Warnings() const { return warnings_; }
    // The file names as the includes name them; number 0 is the main file.
    std::string_view FileName(std::uint32_t file) const { return files_[file]; }
    // The number of files read, counting a file included twice twice.
    std::uint32_t FileCount() const { return static_cast<std::uint32_t>(files_.size()); }

    // The first area of `tag`, compared without case as the tosser does, or nothing.
    const FidoArea* Find(std::string_view tag) const;

    // The areas as entries, in file order: a passthrough area, one with a JAM or unknown base, or
    // one whose path lacks the separator gives the BBS no path.
    std::optional<TosserEntry> Find(std::string_view tag,
                                    const AddressTable& addresses) const override;
    // The same for `area`, where the list is the fidoconfig's own areas.
    TosserEntry EntryOf(const FidoArea& area, const AddressTable& addresses) const;
    std::size_t EntryCount() const override { return areas_.size(); }
    std::optional<TosserEntry> FirstOfTag(std::size_t position) const override;
    Warning NoteWarning(const TosserEntry& entry, EntryNote note, std::string_view areaTag,
                        const AddressTable& addresses) const override;
    // The tosser takes a tab for a blank: nothing reads otherwise than meant.
    std::vector<MisreadLine> MisreadLines(const AddressTable& addresses) const override;
    // The address the area uses: its `-a`, else the first `Address`; empty when neither exists.
    std::string_view AddressOf(const FidoArea& area) const;

  private:
    friend class FidoconfigReader;
    Fidoconfig() = default;

    // A copy of `text` that lives as long as this object, moves included.
    std::string_view Keep(std::string_view text);
    TosserEntry Place(const FidoArea& area) const;

    std::deque<std::string> files_;  // a deque, so that views of its names stay valid
    // The areas' texts: a string per text would cost an allocation each and as much again in
    // bookkeeping.
    TextStore texts_;
    std::deque<FidoArea> areas_;
    std::vector<std::string> addresses_;
    std::vector<Warning> warnings_;
    char pathSeparator_ = '/';
    // The areas' positions by tag, compared without case as the tosser compares them.
    TagTable tags_;
    bool IsTag(std::size_t position, std::string_view tag) const {
        return EqualsNoCase(areas_[position].tag, tag);
    }
};

// The warnings of an area that a lookup finds but cannot use, at the area's file and line.
Warning FidoPathWithoutSeparatorWarning(const Fidoconfig& config, const FidoArea& area,
                                        char pathSeparator);
Warning FidoJamWarning(const Fidoconfig& config, const FidoArea& area);
// For an area without address: no `-a`, and the file has no `Address`.
Warning FidoNoAddressWarning(const Fidoconfig& config, const FidoArea& area);
Warning FidoUnknownBaseWarning(const Fidoconfig& config, const FidoArea& area);
// `addressFile`: the file of the system's addresses, which lacks `address`.
Warning FidoAddressNotListedWarning(const Fidoconfig& config, const FidoArea& area,
                                    std::string_view address, std::string_view addressFile);

}  // namespace tarnvex
