// The area control file in the Maximus 3 vocabulary: `MsgArea` blocks as its compiler SILT reads
// them. SILT reads a line inside a block into 120 bytes (119 characters and the line end), ends
// a value at ';' or '%', a line at NUL and, in DOS text mode, the whole file at ^Z; a '.' in an
// area name starts a division. What SILT would read otherwise than meant is never written as it
// is: a description or origin text is cut to what SILT reads, any other field leaves the block
// out, and the result says which. The `division` lines put the blocks of their groups between
// MsgDivisionBegin and MsgDivisionEnd, and Maximus names each area inside KEY.NAME.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bbsfiles/system_control.h"
#include "common/warning.h"
#include "formats/area_block.h"
#include "formats/area_format.h"

namespace tarnvex {

// The longest line SILT reads whole inside a block. A path line gets one character less: SILT
// appends a path separator to the value in its 120-byte line buffer.
constexpr std::size_t kSiltLineLimit = 119;
constexpr std::size_t kSiltPathLineLimit = 118;

// The lines around the blocks of a division.
constexpr std::string_view kMsgDivisionBegin = "MsgDivisionBegin";
constexpr std::string_view kMsgDivisionEnd = "MsgDivisionEnd";
// A division's ACS where its line gives none: every caller but a transient one sees it, as in
// Maximus's own examples; the areas' ACS decides who enters them.
constexpr std::string_view kMsgDivisionAccess = "Demoted";

// Why SILT would not read a value whole.
enum class SiltLoss : std::uint8_t {
    None,
    Character,  // ';' or '%' (the value ends there), NUL (the line ends) or ^Z (the file ends)
    Length,     // the line would be longer than SILT reads
    Dot,        // a '.' in the area name, which SILT takes for a division
    Blank,      // a blank or tab in the area name, where SILT's name ends
};

enum class MsgAreaField : std::uint8_t { None, Name, Access, Tag, Path };

struct MsgAreaResult {
    // The first field that left the block out, in the order of the lines; None: written.
    MsgAreaField leftOutFor = MsgAreaField::None;
    SiltLoss leftOutBecause = SiltLoss::None;
    SiltLoss descriptionCut = SiltLoss::None;
    SiltLoss originTextCut = SiltLoss::None;
    // The address index names no whole address (zone:net/node[.point]) in the system control
    // file: the Origin line has ". .", the system's main address, instead.
    bool originAddressMissing = false;

    bool Written() const { return leftOutFor == MsgAreaField::None; }
    bool Clean() const {
        return Written() && descriptionCut == SiltLoss::None && originTextCut == SiltLoss::None &&
               !originAddressMissing;
    }
};

// The Maximus 3 writer of one run. It looks at the configuration's texts once, and at the values
// the blocks of an area share (tag, description, path) once per area: it knows a new area by
// those values themselves, so that no caller has to say where one begins.
class MsgAreaWriter final : public AreaWriter {
  public:
    // Every block it gets comes from `configuration` and `addresses`, whose file its warnings
    // name.
    MsgAreaWriter(const Configuration& configuration, const AddressTable& addresses);

    void WriteHeader(std::string& out) override;
    // A block of the first division goes into `out`, as does every block where no division is
    // written; the others wait for WriteEnd.
    bool WriteBlock(std::string& out, const AreaBlock& block,
                    std::vector<Warning>& warnings) override;
    void WriteEnd(std::string& out, const std::function<void()>& flush) override;
    // An area's text inside a division begins with the division's line, so that it is read
    // back with the division's name.
    std::string_view AreaText(std::string_view out, std::size_t start) override;
    std::string_view NameSpace(char groupLetter) const override;
    std::vector<Warning> TakeWarnings() override { return std::move(warnings_); }

    // Appends the block, or nothing when it is left out. Read-only levels become one `Override`
    // per menu option that writes into the current area, open to levels above the highest
    // listed.
    MsgAreaResult Write(std::string& out, const AreaBlock& block);

  private:
    // Blocks that wait for the end, in pieces of about a megabyte, so that neither a growing
    // buffer's copies nor its room to spare cost as much as the text; an area's blocks stay in
    // one piece.
    struct WaitingBlocks {
        std::vector<std::string> pieces;
        // Where a block goes; a new piece begins only with a new area.
        std::string& For(bool newArea);
    };
    // A division written: its line, and its blocks while they wait.
    struct Division {
        std::string key;
        std::string line;  // MsgDivisionBegin with its line end
        WaitingBlocks blocks;
        bool written = false;  // holds a block
    };
    static constexpr std::int16_t kOutside = -1;

    bool AreaValuesClean(const AreaBlock& block);
    void ChooseDivisions(const Configuration& configuration);

    std::vector<Division> divisions_;             // in the order of their lines
    std::array<std::int16_t, 256> divisionOf_{};  // per group letter, upper-cased; or kOutside
    WaitingBlocks outside_;  // the blocks outside any division, where there are divisions
    // The area at hand: whether a block of it is written, where, and from where on.
    bool areaOpen_ = false;
    std::int16_t areaDivision_ = kOutside;
    std::size_t areaStart_ = 0;
    std::string areaText_;
    std::vector<Warning> warnings_;  // of the division lines, which name the area file

    std::string addressFile_;  // as the warnings name it
    Language language_;        // of the warnings and the header
    // Each system address as WholeAddressWithPoint gives it.
    std::vector<std::string> wholeAddresses_;
    // SILT reads every name, access and origin text of the configuration as it stands.
    bool configurationCarried_ = false;
    // The shared values last looked at, and whether they hold no value end.
    bool areaKnown_ = false;
    DescriptionMode areaMode_ = DescriptionMode::Description;
    std::string areaTag_;
    std::string areaDescription_;
    std::string areaPath_;
    bool areaClean_ = false;
};

// A division key as SILT takes it: a '.' (another level of names), ';' or '%' (the end of a value),
// NUL or ^Z (the end of a line or file) made '_', with the warning that says so.
std::optional<Warning> FixMsgDivisionKey(std::string& key);

// Whether SILT reads every name, access and origin text the configuration can put into a block
// as it stands. An origin text's line holds the block's address too: its length is looked at
// block by block.
bool CarriesConfiguration(const Configuration& configuration);

// The name on a block's MsgArea line: the rule's prefix, then its number, which a negative pad
// width leaves unpadded.
void AppendMsgAreaName(std::string& out, std::string_view prefix, std::int32_t number,
                       std::int32_t padWidth);
void PutMsgAreaName(BlockWriter& writer, std::string_view prefix, std::int32_t number,
                    std::int32_t padWidth);

// Adds one warning per loss in `result`, naming the area by its tag and MsgArea name, and a
// missing address by `addressFile`, the file the addresses came from.
void AddMsgAreaWarnings(const AreaBlock& block, const MsgAreaResult& result,
                        std::string_view addressFile, Language language,
                        std::vector<Warning>& warnings);

}  // namespace tarnvex
