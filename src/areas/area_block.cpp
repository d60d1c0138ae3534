/*
 * Builds the control file's text by appending to the caller's string, so blocks come out in the
 * order of the calls and nothing here touches a file. WriteAreaBlock assembles a block from fixed
 * keyword lines plus optional ones, taking values from the AreaBlock it is given without changing
 * it. The number and name helpers are separate because the format entry at the end hands
 * AppendAreaName out as well, so names built through that entry match the names in the written
 * blocks.
 */
#include "areas/area_block.h"

#include <charconv>
#include <cstdlib>

#include "areas/area_format.h"

namespace tarnvex {
namespace {

void Put(std::string& out, std::string_view text) {
    out += text;
}

void PutLine(std::string& out, std::string_view text) {
    Put(out, text);
    Put(out, kLineEnd);
}

// `keyword` is already padded so that the value starts in the 18th column.
void PutKeywordAndValue(std::string& out, std::string_view keyword, std::string_view value) {
    Put(out, keyword);
    PutLine(out, value);
}

void PutRepeated(std::string& out, char c, std::int64_t count) {
    // A count of zero or less means the text already fills its column. Without the test, a
    // negative count would turn into a huge std::size_t.
    if (count > 0) out.append(static_cast<std::size_t>(count), c);
}

// A level stands for itself and the names below it, one line each: 'L' gives Twit, Disgrace and
// Limited. Level 0 or a letter that begins no name gives a single line without a name.
void PutReadOnlyLines(std::string& out, char level) {
    const std::size_t last = PrivilegeIndex(level);
    if (last == kPrivilegeNames.size()) {
        PutLine(out, "    Read-Only");
        return;
    }
    for (std::size_t k = 0; k <= last; ++k) {
        Put(out, "    ");
        Put(out, kPrivilegeNames[k]);
        // Names are filled to 12 columns: "Twit" gets 8 spaces, which with the indent of 4 and the
        // space before the word puts "Read-Only" in the 18th column.
        PutRepeated(out, ' ', 12 - static_cast<std::int64_t>(kPrivilegeNames[k].size()));
        PutLine(out, " Read-Only");
    }
}

}  // namespace

// Returns the table's size as "no such level", so callers must compare before indexing. The match
// is case-sensitive, and it is unambiguous as long as no two names share a first letter.
std::size_t PrivilegeIndex(char level) {
    if (level == 0) return kPrivilegeNames.size();
    for (std::size_t k = 0; k < kPrivilegeNames.size(); ++k) {
        if (kPrivilegeNames[k][0] == level) return k;
    }
    return kPrivilegeNames.size();
}

void AppendPaddedNumber(std::string& out, std::int64_t number, std::int32_t padWidth) {
    // The longest 64-bit number takes 20 characters with its sign, so to_chars cannot run out of
    // room.
    char digits[24];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), number);
    const std::string_view text(digits, static_cast<std::size_t>(result.ptr - digits));
    // Widening before taking the absolute value keeps the lowest 32-bit width representable.
    const std::int64_t width = std::llabs(static_cast<long long>(padWidth));
    // The sign counts towards the width: -7 at width 4 has two characters, gets two zeros and
    // becomes "-007". A number longer than the width is written in full.
    const std::int64_t fill = width - static_cast<std::int64_t>(text.size());
    if (padWidth > 0) {
        // Zeros go between the sign and the digits, as a zero-filled printf conversion puts them.
        std::string_view magnitude = text;
        if (number < 0) {
            out += '-';
            magnitude.remove_prefix(1);
        }
        PutRepeated(out, '0', fill);
        out += magnitude;
    } else {
        out += text;
        PutRepeated(out, ' ', fill);  // a negative width left-justifies
    }
}

// An empty prefix is replaced by one space, so number 7 at width 3 becomes " 007".
void AppendAreaName(std::string& out, std::string_view prefix, std::int32_t number,
                    std::int32_t padWidth) {
    Put(out, prefix.empty() ? std::string_view(" ") : prefix);
    AppendPaddedNumber(out, number, padWidth);
}

void AppendCreatedByLine(std::string& out) {
    Put(out, "%CREATED BY ");
    Put(out, kProgramName);
    Put(out, " ");
    Put(out, kProgramVersion);
    Put(out, " ");
    PutLine(out, kProgramCredit);
}

void AppendInfoText(std::string& out, const AreaBlock& block) {
    switch (block.descriptionMode) {
        case DescriptionMode::TagAndDescription:
            Put(out, block.tag);
            Put(out, " - ");
            Put(out, block.description);
            break;
        case DescriptionMode::Tag:
            Put(out, block.tag);
            break;
        case DescriptionMode::Description:
            Put(out, block.description);
            break;
    }
}

void WriteControlFileHeader(std::string& out) {
    PutLine(out, "%");
    AppendCreatedByLine(out);
    PutLine(out, "%");
}

// A flag that is off leaves no line at all, and the Origin line depends on the text alone,
// whatever the address index is. The exclude attribute is not consulted here.
void WriteAreaBlock(std::string& out, const AreaBlock& block) {
    const AreaAttributes& attributes = block.attributes;
    PutLine(out, "%");
    Put(out, "AREA ");
    AppendAreaName(out, block.prefix, block.number, block.padWidth);
    Put(out, kLineEnd);

    PutKeywordAndValue(out, "    MsgAccess    ", attributes.access);
    PutLine(out, block.squishFormat ? "    Type         Squish" : "    Type         *.MSG");
    PutKeywordAndValue(out, "    MsgName      ", block.tag);
    Put(out, "    MsgInfo      ");
    AppendInfoText(out, block);
    Put(out, kLineEnd);
    PutKeywordAndValue(out, "    Echomail     ", block.messageBasePath);
    if (attributes.publicOnly) PutLine(out, "    Public Only");
    if (attributes.realName) PutLine(out, "    Use Realname");
    if (attributes.readOnly) PutReadOnlyLines(out, attributes.readOnlyLevel);
    if (!attributes.originText.empty()) {
        Put(out, "    Origin       ");
        AppendDecimal(out, attributes.addressIndex);
        Put(out, " ");
        PutLine(out, attributes.originText);
    }
    PutLine(out, "End Area");
    PutLine(out, "%");
}

namespace {

// Adapts WriteAreaBlock to the function type the format table needs: it reports the block as
// written each time and adds no warnings.
bool WriteAreaBlockAlways(std::string& out, const AreaBlock& block,
                          std::vector<Warning>& /*warnings*/) {
    WriteAreaBlock(out, block);
    return true;
}

}  // namespace

// Maximus 2 reads every block as it is written.
const AreaFormat kMaximus2Format = {"max2", "AREA ", WriteControlFileHeader, WriteAreaBlockAlways,
                                    AppendAreaName};

}  // namespace tarnvex
