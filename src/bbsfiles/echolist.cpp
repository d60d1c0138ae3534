#include "bbsfiles/echolist.h"

#include <string>
#include <utility>

#include "common/text.h"

namespace tarnvex {

std::optional<EcholistEntry> Echolist::ParseLine(std::string_view line) {
    WordCursor cursor{line};
    std::string_view tag;
    if (!TakeWord(cursor, kBlanks, tag) || tag[0] == ';') return std::nullopt;
    const std::string_view description = TrimWord(Rest(cursor), kBlanks);
    if (description.empty()) return std::nullopt;
    return EcholistEntry{tag, description};
}

std::optional<std::string_view> Echolist::Find(std::string_view tag) const {
    const std::size_t position =
        table_.Find(tag, [&](std::size_t at) { return EqualsNoCase(entries_[at].tag, tag); });
    if (position == TagTable::kNone) return std::nullopt;
    return entries_[position].description;
}

ReadResult<Echolist> ReadEcholist(std::istream& stream) {
    ReadResult<Echolist> result;
    Echolist& list = result.value;
    LineReader reader{stream, kBbsLineLimit};
    std::string line;
    while (reader.ReadLine(line)) {
        if (reader.LineNumber() == 1 && reader.SkippedByteOrderMark()) {
            list.warnings_.push_back(ByteOrderMarkWarning());
        }
        if (reader.CutLength() > 0) list.warnings_.push_back(LineCutWarning(reader));
        StripNewline(line);
        const std::optional<EcholistEntry> entry = Echolist::ParseLine(line);
        if (!entry) continue;
        // One copy of the line's tag and description, the blanks between them included.
        const std::size_t end =
            static_cast<std::size_t>(entry->description.data() - entry->tag.data()) +
            entry->description.size();
        const std::string_view kept = list.texts_.Keep(std::string_view(entry->tag.data(), end));
        list.entries_.push_back(EcholistEntry{kept.substr(0, entry->tag.size()),
                                              kept.substr(end - entry->description.size())});
    }
    if (reader.Failed()) result.status = reader.ReadStatus();

    // Of a tag given twice the first line counts: the later ones are dropped as they come.
    std::vector<EcholistEntry>& entries = list.entries_;
    list.table_ = TagTable(entries.size());
    std::size_t kept = 0;
    for (const EcholistEntry& entry : entries) {
        const std::size_t first = list.table_.Add(entry.tag, kept, [&](std::size_t at) {
            return EqualsNoCase(entries[at].tag, entry.tag);
        });
        if (first == kept) entries[kept++] = entry;
    }
    entries.resize(kept);
    return result;
}

}  // namespace tarnvex
