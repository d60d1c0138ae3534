#include "bbsfiles/tosser.h"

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

}  // namespace

std::optional<TosserIndex> TosserIndex::Read(std::istream& stream) {
    struct Kept {
        std::size_t offset;  // of the line in `text_`
        std::size_t length;
        std::size_t tagOffset;  // within the line
        std::size_t tagLength;  // 0: no `echoarea` line
        std::int32_t number;
        bool hasTab;
    };
    TosserIndex index;
    LineReader reader{stream, kBbsLineLimit};
    std::string line;
    std::vector<Kept> kept;
    std::string_view tag;
    std::int32_t number = 0;
    bool lineStarts = true;
    while (reader.ReadLine(line)) {
        // The rest of an over-long line comes as a read of its own but keeps its line's number.
        if (lineStarts) ++number;
        lineStarts = !line.empty() && line.back() == '\n';
        StripNewline(line);
        const bool isEchoArea = EchoAreaTag(line, tag);
        const bool hasTab = line.find('\t') != std::string::npos;
        if (!isEchoArea && !hasTab) continue;
        kept.push_back(Kept{index.text_.size(), line.size(),
                            isEchoArea ? static_cast<std::size_t>(tag.data() - line.data()) : 0,
                            isEchoArea ? tag.size() : 0, number, hasTab});
        index.text_.insert(index.text_.end(), line.begin(), line.end());
    }
    if (reader.Failed()) return std::nullopt;
    // Built only now: `text_` no longer moves.
    index.positionOfTag_.reserve(kept.size());
    for (const Kept& k : kept) {
        const std::string_view text(index.text_.data() + k.offset, k.length);
        const TosserLine keptLine{text, text.substr(k.tagOffset, k.tagLength), k.number};
        if (k.hasTab) index.linesWithTabs_.push_back(keptLine);
        // The first line of a tag stays.
        if (k.tagLength > 0 &&
            index.positionOfTag_.emplace(keptLine.tag, index.lines_.size()).second) {
            index.lines_.push_back(keptLine);
        }
    }
    return index;
}

std::optional<std::size_t> TosserIndex::Find(std::string_view tag) const {
    const auto found = positionOfTag_.find(tag);
    if (found == positionOfTag_.end()) return std::nullopt;
    return found->second;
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
        for (std::size_t i = 0; i < addresses.size(); ++i) {
            if (EqualsNoCase(addresses[i], address)) {
                area.addressIndex = static_cast<std::int32_t>(i);
                break;
            }
        }
    }
    return area;
}

TosserArea LookupTosserArea(const TosserIndex& index, std::string_view tag,
                            const AddressList& addresses) {
    const std::optional<std::size_t> position = index.Find(tag);
    return position ? ParseTosserLine(index.Lines()[*position].text, addresses) : TosserArea{};
}

}  // namespace tarnvex
