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

#include "areas/area_block.h"
#include "common/warning.h"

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

void WriteMsgAreaHeader(std::string& out);

// Appends the block, or nothing when it is left out. Read-only levels become one `Override`
// per menu option that writes into the current area, open to levels above the highest listed.
MsgAreaResult WriteMsgAreaBlock(std::string& out, const AreaBlock& block);

// The name on a block's MsgArea line: the rule's prefix, then its number, which a negative pad
// width leaves unpadded.
void AppendMsgAreaName(std::string& out, std::string_view prefix, std::int32_t number,
                       std::int32_t padWidth);

// Adds one warning per loss in `result`, naming the area by its tag and MsgArea name.
void AddMsgAreaWarnings(const AreaBlock& block, const MsgAreaResult& result,
                        std::vector<Warning>& warnings);

}  // namespace tarnvex
