#include "bbsfiles/tosser.h"

#include <algorithm>
#include <string>
#include <vector>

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
    return TakeWord(cursor, " \t", keyword) && TakeWord(cursor, " \t", tag) &&
           EqualsNoCase(keyword, "echoarea");
}

}  // namespace

std::optional<TosserIndex> TosserIndex::Read(std::istream& stream, bool keepLinesWithTabs) {
    static_assert(kBbsLineLimit <= 0xFFFF, "a line's length is kept in 16 bits");
    TosserIndex index;
    LineReader reader{stream, kBbsLineLimit};
    std::string line;
    std::string_view tag;
    while (reader.ReadLine(line)) {
        if (reader.CutLength() > 0) index.warnings_.push_back(LineCutWarning(reader));
        StripNewline(line);
        const bool isEchoArea = EchoAreaTag(line, tag);
        const bool hasTab = keepLinesWithTabs && line.find('\t') != std::string::npos;
        if (!isEchoArea && !hasTab) continue;
        const auto tagOffset =
            isEchoArea ? static_cast<std::uint16_t>(tag.data() - line.data()) : 0;
        const auto tagLength = isEchoArea ? static_cast<std::uint16_t>(tag.size()) : 0;
        index.lines_.push_back(Stored{index.text_.size(), static_cast<std::uint16_t>(line.size()),
                                      static_cast<std::uint16_t>(tagOffset),
                                      static_cast<std::uint16_t>(tagLength), false, hasTab,
                                      reader.LineNumber()});
        index.text_.insert(index.text_.end(), line.begin(), line.end());
    }
    if (reader.Failed()) return std::nullopt;
    // Built only now: `text_` no longer moves.
    index.positionOfTag_.reserve(index.lines_.size());
    for (std::size_t position = 0; position < index.lines_.size(); ++position) {
        Stored& stored = index.lines_[position];
        if (stored.tagLength == 0) continue;
        // The first line of a tag stays.
        const std::string_view tag =
            index.Text(position).substr(stored.tagOffset, stored.tagLength);
        stored.counts = index.positionOfTag_.emplace(tag, position).second;
    }
    return index;
}

std::optional<std::size_t> TosserIndex::Find(std::string_view tag) const {
    const auto found = positionOfTag_.find(tag);
    if (found == positionOfTag_.end()) return std::nullopt;
    return found->second;
}

TosserLine TosserIndex::Line(std::size_t position) const {
    const Stored& stored = lines_[position];
    const std::string_view text(text_.data() + stored.offset, stored.length);
    return TosserLine{text, text.substr(stored.tagOffset, stored.tagLength), stored.number,
                      stored.counts, stored.hasTab};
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
    // they count just as well.
    if (line.find("-0") != std::string_view::npos) {
        area.passthru = true;
        area.messageBasePath = {};
    }
    const std::size_t mark = line.find("-p");
    if (mark != std::string_view::npos) {
        std::string_view address = line.substr(mark + 2);
        address = address.substr(0, address.find(' '));
        area.unlistedAddress = address;
        for (std::size_t i = 0; i < addresses.size(); ++i) {
            if (EqualsNoCase(addresses[i], address)) {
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
