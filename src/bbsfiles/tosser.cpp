#include "bbsfiles/tosser.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "common/ftn_address.h"
#include "common/line_reader.h"
#include "common/text.h"

namespace tarnvex {

namespace {

// The tag of a line that could match a lookup: first token `echoarea`, second token the tag.
bool EchoAreaTag(std::string_view line, std::string_view& tag) {
    WordCursor cursor{line};
    std::string_view keyword;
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

}  // namespace

ReadResult<TosserIndex> TosserIndex::Read(std::istream& stream, bool keepLinesWithTabs,
                                          std::string_view file) {
    static_assert(kBbsLineLimit <= 0xFFFF && kBbsLineLimit <= TextStore::kChunkSize,
                  "a line's length is kept in 16 bits and a line fits a chunk");
    static_assert(sizeof(Stored) == 16, "an index holds one per area");
    TosserIndex index;
    index.file_ = file;
    std::optional<int> readError;
    LineReader reader{stream, kBbsLineLimit};
    std::string line;
    std::string_view tag;
    std::size_t tags = 0;
    while (reader.ReadLine(line)) {
        if (reader.LineNumber() == 1 && reader.SkippedByteOrderMark()) {
            index.warnings_.push_back(ByteOrderMarkWarning());
        }
        if (reader.CutLength() > 0) index.warnings_.push_back(LineCutWarning(reader));
        StripNewline(line);
        const bool isEchoArea = EchoAreaTag(line, tag);
        const bool hasTab =
            keepLinesWithTabs && std::string_view(line).find('\t') != std::string_view::npos;
        if (!isEchoArea && !hasTab) continue;
        // Past 32 bits of text or 40 bits of line numbers lies no tosser's file.
        const std::int64_t number = reader.LineNumber();
        const std::optional<std::uint32_t> offset =
            number > kLastLineNumber ? std::nullopt : index.texts_.Add(line);
        if (!offset) {
            readError = EFBIG;
            break;
        }
        const auto tagOffset =
            isEchoArea ? static_cast<std::uint16_t>(tag.data() - line.data()) : 0;
        const auto tagLength = isEchoArea ? static_cast<std::uint16_t>(tag.size()) : 0;
        index.lines_.push_back(Stored{
            *offset, static_cast<std::uint32_t>(number), static_cast<std::uint16_t>(line.size()),
            static_cast<std::uint16_t>(tagOffset), static_cast<std::uint16_t>(tagLength),
            static_cast<std::uint8_t>(number >> 32), false});
        if (isEchoArea) ++tags;
        if (hasTab) index.linesWithTabs_.push_back(index.lines_.size() - 1);
    }
    if (reader.Failed()) readError = reader.ReadError();

    index.tags_ = TagTable(tags);
    for (std::size_t position = 0; position < index.lines_.size(); ++position) {
        Stored& stored = index.lines_[position];
        if (stored.tagLength == 0) continue;
        const std::string_view tag = index.TagOf(stored);
        const auto isTag = [&index, tag](std::size_t at) { return index.IsTag(at, tag); };
        // The first line of a tag stays.
        stored.counts = index.tags_.Add(tag, position, isTag) == position;
    }
    return {std::move(index), readError};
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
    return TosserLine{text, text.substr(stored.tagOffset, stored.tagLength), stored.Number(),
                      stored.counts};
}

TosserEntry TosserIndex::Place(std::size_t position) const {
    const TosserLine line = Line(position);
    TosserEntry entry;
    entry.tag = line.tag;
    entry.file = file_;
    entry.line = line.number;
    entry.position = position;
    entry.keyword = "echoarea";
    entry.passthroughWords = "passthru (-0)";
    return entry;
}

std::optional<TosserEntry> TosserIndex::Find(std::string_view tag,
                                             const AddressTable& addresses) const {
    const std::optional<std::size_t> position = Find(tag);
    if (!position) return std::nullopt;
    TosserEntry entry = Place(*position);
    const TosserArea area = ParseTosserLine(Text(*position), addresses.Texts());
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
    if (!stored.counts || TagOf(stored).find('\t') != std::string_view::npos) return std::nullopt;
    return Place(position);
}

Warning TosserIndex::NoteWarning(const TosserEntry& entry, EntryNote note,
                                 std::string_view areaTag) const {
    std::string text;
    WarningKind kind = WarningKind::ValueWithTab;
    if (note == kNotePathWithTab) {
        text = "Pfad von ";
        text += areaTag;
        text += " \"";
        AppendShowingTabs(text, entry.path);
        text += "\" mit Tabulator - so eingetragen !";
    } else {
        kind = WarningKind::AddressNotListed;
        text = "Adresse -p";
        AppendShowingTabs(text, entry.unlistedAddress.value_or(std::string_view()));
        text += " von ";
        text += areaTag;
        text += " fehlt in MAX.CTL - Adresse 0 !";
    }
    Warning warning = Warning::AtLine(kind, std::move(text), areaTag, entry.line);
    warning.file = file_;
    return warning;
}

std::vector<MisreadLine> TosserIndex::MisreadLines(const AddressTable& addresses) const {
    std::vector<MisreadLine> misread;
    for (const std::size_t position : linesWithTabs_) {
        const TosserLine line = Line(position);
        const TabUse use = ClassifyTabs(line.text, addresses.Texts());
        if (use == TabUse::None) continue;
        misread.push_back(MisreadLine{
            file_, line.number, line.tag,
            use == TabUse::NoMatch ? MisreadLine::Kind::NoMatch : MisreadLine::Kind::Misread});
    }
    return misread;
}

TosserArea ParseTosserLine(std::string_view line, const AddressList& addresses) {
    TosserArea area;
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
    for (std::size_t dash = line.find('-');
         dash != std::string_view::npos && dash + 1 < line.size();
         dash = line.find('-', dash + 1)) {
        if (line[dash + 1] == '0') area.passthru = true;
        if (line[dash + 1] == 'p' && mark == std::string_view::npos) mark = dash;
        if (area.passthru && mark != std::string_view::npos) break;
    }
    if (area.passthru) area.messageBasePath = {};
    for (std::size_t at = line.find("-$"); at != std::string_view::npos;
         at = line.find("-$", at + 2)) {
        if (at + 3 >= line.size() || (line[at + 3] < '0' || line[at + 3] > '9')) continue;
        const std::string_view digits = line.substr(at + 3);
        if (line[at + 2] == 'm') area.renumMax = ParseDecimal(digits);
        if (line[at + 2] == 'd') area.renumDays = ParseDecimal(digits);
    }
    if (mark != std::string_view::npos) {
        std::string_view address = line.substr(mark + 2);
        address = address.substr(0, address.find(' '));
        area.unlistedAddress = address;
        for (std::size_t i = 0; i < addresses.size(); ++i) {
            if (SameAddressText(addresses[i], address)) {
                area.addressIndex = static_cast<std::int32_t>(i);
                area.unlistedAddress.reset();
                break;
            }
        }
    }
    return area;
}

TabUse ClassifyTabs(std::string_view line, const AddressList& addresses) {
    if (line.find('\t') == std::string_view::npos) return TabUse::None;
    std::string_view meantTag;
    if (!MeantEchoAreaTag(line, meantTag)) return TabUse::None;
    std::string_view readTag;
    if (!EchoAreaTag(line, readTag) || readTag != meantTag) return TabUse::NoMatch;

    std::string meant(line);
    std::replace(meant.begin(), meant.end(), '\t', ' ');
    const TosserArea read = ParseTosserLine(line, addresses);
    const TosserArea asMeant = ParseTosserLine(meant, addresses);
    return read.messageBasePath == asMeant.messageBasePath &&
                   read.addressIndex == asMeant.addressIndex
               ? TabUse::None
               : TabUse::Misread;
}

}  // namespace tarnvex
