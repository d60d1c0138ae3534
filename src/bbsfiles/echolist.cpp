#include "bbsfiles/echolist.h"

#include <string>
#include <utility>

#include "common/text.h"

namespace tarnvex {

// A loop of its own: a network's list has a line for each of its echoes, read every night.
std::optional<EcholistEntry> Echolist::ParseLine(std::string_view line) {
    const std::size_t size = line.size();
    std::size_t start = 0;
    while (start < size && IsBlank(line[start]))
        ++start;
    if (start == size || line[start] == ';') return std::nullopt;
    std::size_t end = start;
    while (end < size && !IsBlank(line[end]))
        ++end;
    std::size_t from = end;
    while (from < size && IsBlank(line[from]))
        ++from;
    std::size_t to = size;
    while (to > from && IsBlank(line[to - 1]))
        --to;
    if (from == to) return std::nullopt;
    return EcholistEntry{line.substr(start, end - start), line.substr(from, to - from)};
}

EcholistEntry Echolist::At(std::size_t position) const {
    const Line& line = lines_[position];
    const char* text = texts_.At(line.offset);
    return EcholistEntry{{text, line.tagSize}, {text + line.descriptionFrom, line.descriptionSize}};
}

std::optional<std::string_view> Echolist::Find(std::string_view tag) const {
    // A network writes its tags in capitals, as the area list has them: mostly one comparison.
    const std::size_t position = table_.Find(tag, [&](std::size_t at) {
        const std::string_view kept = TagAt(at);
        return kept == tag || EqualsNoCase(kept, tag);
    });
    if (position == TagTable::kNone) return std::nullopt;
    return At(position).description;
}

ReadResult<Echolist> ReadEcholist(std::istream& stream) {
    static_assert(kBbsLineLimit <= 0xFFFF && kBbsLineLimit <= TextStore::kChunkSize,
                  "a kept line's sizes take 16 bits, its text one chunk");
    ReadResult<Echolist> result;
    Echolist& list = result.value;
    LineReader reader{stream, kBbsLineLimit};
    std::string line;
    while (reader.ReadLine(line)) {
        if (reader.LineNumber() == 1 && reader.SkippedByteOrderMark()) {
            list.warnings_.push_back(ByteOrderMarkWarning());
        }
        if (reader.CutLength() > 0) list.warnings_.push_back(LineCutWarning(reader));
        // A line feed, where there is one, ends the line.
        std::string_view text = line;
        if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
        const std::optional<EcholistEntry> entry = Echolist::ParseLine(text);
        if (!entry) continue;
        const auto from = static_cast<std::size_t>(entry->description.data() - entry->tag.data());
        // An input file stops at 1 GiB, far below what the offsets reach.
        const std::optional<std::uint32_t> offset =
            list.texts_.Add(std::string_view(entry->tag.data(), from + entry->description.size()));
        if (!offset) break;
        list.lines_.push_back(
            Echolist::Line{*offset, static_cast<std::uint16_t>(entry->tag.size()),
                           static_cast<std::uint16_t>(from),
                           static_cast<std::uint16_t>(entry->description.size())});
    }
    if (reader.Failed()) result.status = reader.ReadStatus();

    // Of a tag given twice the first line counts: the later ones are dropped as they come.
    std::vector<Echolist::Line>& lines = list.lines_;
    list.table_ = TagTable(lines.size());
    std::size_t kept = 0;
    for (std::size_t position = 0; position < lines.size(); ++position) {
        const Echolist::Line line = lines[position];
        const std::string_view tag(list.texts_.At(line.offset), line.tagSize);
        const std::size_t first = list.table_.Add(
            tag, kept, [&](std::size_t at) { return EqualsNoCase(list.TagAt(at), tag); });
        if (first == kept) lines[kept++] = line;
    }
    lines.resize(kept);
    return result;
}

}  // namespace tarnvex
