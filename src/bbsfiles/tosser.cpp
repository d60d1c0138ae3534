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
        std::size_t tagLength;
    };
    TosserIndex index;
    LineReader reader{stream, kBbsLineLimit};
    std::string line;
    std::vector<Kept> kept;
    std::string_view tag;
    while (reader.ReadLine(line)) {
        StripNewline(line);
        if (!EchoAreaTag(line, tag)) continue;
        kept.push_back(Kept{index.text_.size(), line.size(),
                            static_cast<std::size_t>(tag.data() - line.data()), tag.size()});
        index.text_.insert(index.text_.end(), line.begin(), line.end());
    }
    if (reader.Failed()) return std::nullopt;
    // Built only now: `text_` no longer moves.
    index.lineOfTag_.reserve(kept.size());
    for (const Kept& k : kept) {
        const std::string_view keptLine(index.text_.data() + k.offset, k.length);
        // The first line of a tag stays.
        index.lineOfTag_.emplace(keptLine.substr(k.tagOffset, k.tagLength), keptLine);
    }
    return index;
}

std::optional<std::string_view> TosserIndex::LineOf(std::string_view tag) const {
    const auto found = lineOfTag_.find(tag);
    if (found == lineOfTag_.end()) return std::nullopt;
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
    if (line.find("-0") != std::string_view::npos) area.messageBasePath = {};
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
    const std::optional<std::string_view> line = index.LineOf(tag);
    return line ? ParseTosserLine(*line, addresses) : TosserArea{};
}

}  // namespace tarnvex
