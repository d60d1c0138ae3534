/*
 * Writes each message area as an AREA ... End Area text block and offers this through the
 * kMaximus2Format table. A caller gets a writer from makeWriter, which then appends the header and
 * single blocks to the caller's string. WriteAreaBlock fills one BlockWriter from top to bottom,
 * so the order of its calls is the order of the lines. The name, number and info text helpers
 * stand outside the anonymous namespace, and the Maximus 3 writer uses several of them too.
 */
#include "formats/area_block.h"

#include <memory>
#include <string>
#include <vector>

#include "formats/area_format.h"
#include "formats/block_writer.h"
#include "formats/read_back.h"

namespace tarnvex {

// Width 3 turns 7 into 007 and -5 into -05; width -3 turns 7 into a 7 and two blanks. A number
// longer than the width is written whole, since the fill is then negative and puts nothing.
void AppendPaddedNumber(std::string& out, std::int64_t number, std::int32_t padWidth) {
    BlockWriter writer(out, PaddedNumberRoom(padWidth));
    writer.PutPaddedNumber(number, padWidth);
    // Cuts the string back to what was written; without it the unused room would stay behind the
    // number as NUL bytes.
    writer.Finish();
}

void AppendAreaName(std::string& out, std::string_view prefix, std::int32_t number,
                    std::int32_t padWidth) {
    out += prefix.empty() ? std::string_view(" ") : prefix;
    AppendPaddedNumber(out, number, padWidth);
}

void AppendCreatedByLine(std::string& out, Language language) {
    out += "%CREATED BY ";
    AppendProgramTitle(out, language);
    out += kLineEnd;
}

void WriteControlFileHeader(std::string& out, Language language) {
    out += "%\r\n";
    AppendCreatedByLine(out, language);
    out += "%\r\n";
}

void PutInfoText(BlockWriter& writer, const AreaBlock& block) {
    switch (block.descriptionMode) {
        case DescriptionMode::TagAndDescription:
            writer.Put(block.tag);
            writer.Put(" - ");
            writer.Put(block.description);
            break;
        case DescriptionMode::Tag:
            writer.Put(block.tag);
            break;
        case DescriptionMode::Description:
            writer.Put(block.description);
            break;
    }
}

// An upper bound for every description mode: the 3 is the " - " between tag and description. A tag
// of 4 and a description of 10 give 17, though mode Tag uses only 4.
std::size_t InfoTextRoom(const AreaBlock& block) {
    return block.tag.size() + 3 + block.description.size();
}

void WriteAreaBlock(std::string& out, const AreaBlock& block) {
    const AreaAttributes& attributes = block.attributes;
    // Every fixed text of a block, nine read-only lines among them, takes less than this.
    constexpr std::size_t kFixedRoom = 512;
    // The tag counts twice, for MsgName and within InfoTextRoom. Until Finish the writer holds
    // pointers into `out`, so nothing else may append to it.
    BlockWriter writer(out, kFixedRoom + block.prefix.size() + PaddedNumberRoom(block.padWidth) +
                                attributes.access.size() + block.tag.size() + InfoTextRoom(block) +
                                block.messageBasePath.size() + attributes.originText.size());
    writer.Put("%\r\nAREA ");
    writer.Put(block.prefix.empty() ? std::string_view(" ") : block.prefix);
    writer.PutPaddedNumber(block.number, block.padWidth);
    writer.Put("\r\n    MsgAccess    ");
    writer.Put(attributes.access);
    writer.Put(block.squishFormat ? std::string_view("\r\n    Type         Squish\r\n")
                                  : std::string_view("\r\n    Type         *.MSG\r\n"));
    writer.Put("    MsgName      ");
    writer.Put(block.tag);
    writer.Put("\r\n    MsgInfo      ");
    PutInfoText(writer, block);
    writer.Put("\r\n    Echomail     ");
    writer.Put(block.messageBasePath);
    writer.Put(kLineEnd);
    if (attributes.publicOnly) writer.Put("    Public Only\r\n");
    if (attributes.realName) writer.Put("    Use Realname\r\n");
    if (attributes.readOnly) {
        const std::size_t last = PrivilegeIndex(attributes.readOnlyLevel);
        // An index of kReadOnlyLevels stands for no single privilege, so one plain line covers
        // everybody.
        if (last == kReadOnlyLevels) {
            writer.Put("    Read-Only\r\n");
        } else {
            // The level itself is included: an index of 2 writes three lines, for entries 0, 1 and
            // 2.
            for (std::size_t k = 0; k <= last; ++k) {
                writer.Put("    ");
                writer.Put(kPrivilegeNames[k].name);
                // Pads the name to 12 columns, so a name of 5 gets 7 blanks. The cast to a signed
                // type lets a longer name give a negative count, which writes nothing, instead of
                // a huge one.
                writer.PutRepeated(' ',
                                   12 - static_cast<std::int64_t>(kPrivilegeNames[k].name.size()));
                writer.Put(" Read-Only\r\n");
            }
        }
    }
    // The text decides: without it the address index is not written either.
    if (!attributes.originText.empty()) {
        writer.Put("    Origin       ");
        writer.PutDecimal(attributes.addressIndex);
        writer.Put(' ');
        writer.Put(attributes.originText);
        writer.Put(kLineEnd);
    }
    writer.Put("End Area\r\n%\r\n");
    writer.Finish();
}

namespace {

// Maximus 2 reads every block as it is written, and nothing needs to be kept between blocks.
class AreaBlockWriter final : public AreaWriter {
  public:
    explicit AreaBlockWriter(Language language) : language_(language) {}
    void WriteHeader(std::string& out) override { WriteControlFileHeader(out, language_); }
    bool WriteBlock(std::string& out, const AreaBlock& block,
                    std::vector<Warning>& /*warnings*/) override {
        WriteAreaBlock(out, block);
        // No block is ever left out here, and no warning is added.
        return true;
    }

  private:
    Language language_;  // of the header
};

std::unique_ptr<AreaWriter> MakeAreaBlockWriter(const Configuration& configuration,
                                                const AddressTable& /*addresses*/,
                                                const OldAreaFile* /*old*/) {
    return std::make_unique<AreaBlockWriter>(configuration.settings.language);
}

// Each field's keyword, for the change report.
constexpr std::array<std::string_view, kBlockFields> kFieldLabels = {
    "AREA", "MsgAccess", "Type", "MsgName", "MsgInfo", "Echomail", "Origin", "Read-Only", ""};

}  // namespace

// The entries are matched by position, so their order must follow the fields of AreaFormat. The
// block keyword has to stay the text WriteAreaBlock puts before the name.
const AreaFormat kMaximus2Format = {
    "max2",               // name
    "AREA ",              // blockKeyword
    AppendAreaName,       // appendName
    MakeAreaBlockWriter,  // makeWriter
    false,                // merges
    SplitBlocks,          // splitBlocks
    CompareBlocks,        // compareBlocks
    &kFieldLabels,        // fieldLabels
    {},                   // ngAreaFile
    nullptr,              // fixDivisionKey
    nullptr,              // readOld
    nullptr,              // recordPath
    nullptr,              // readRecord
    ScanForNgTables,      // scanOld
};

}  // namespace tarnvex
