// The area control file in the Maximus 3 vocabulary: `MsgArea` blocks as its compiler SILT reads
// them. SILT reads a line inside a block into 120 bytes (119 characters and the line end), ends
// a value at ';' or '%', a line at NUL and, in DOS text mode, the whole file at ^Z; a '.' in an
// area name starts a division. What SILT would read otherwise than meant is never written as it
// is: a description or origin text is cut to what SILT reads, any other field leaves the block
// out, and the result says which.
#pragma once

#include <cstddef>
#include <cstdint>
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
    bool WriteBlock(std::string& out, const AreaBlock& block,
                    std::vector<Warning>& warnings) override;

    // Appends the block, or nothing when it is left out. Read-only levels become one `Override`
    // per menu option that writes into the current area, open to levels above the highest
    // listed.
    MsgAreaResult Write(std::string& out, const AreaBlock& block);

  private:
    bool AreaValuesClean(const AreaBlock& block);

    std::string addressFile_;  // as the warnings name it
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
                        std::string_view addressFile, std::vector<Warning>& warnings);

}  // namespace tarnvex
