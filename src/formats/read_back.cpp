#include "formats/read_back.h"

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "common/text.h"
#include "common/version.h"
#include "formats/maximus3.h"

namespace tarnvex {
namespace {

constexpr std::string_view kHeaderBefore = "%CREATED BY ";  // then the program's name

// The rest of a format's vocabulary that the reader needs: the End line, the tag's keyword and
// the lines around a division (empty for a format without).
struct BlockWords {
    const AreaFormat* format;
    std::string_view end;
    std::string_view tag;  // with its blank
    std::string_view divisionBegin;
    std::string_view divisionEnd;
};

const BlockWords kBlockWords[] = {
    {&kMaximus2Format, "End Area", "MsgName ", {}, {}},
    {&kMaximus3Format, "End MsgArea", "Tag ", kMsgDivisionBegin, kMsgDivisionEnd},
};

enum class DivisionLine : std::uint8_t { None, Begin, End };

// Whether `line` opens or closes a division; `name` the name an opening one gives.
DivisionLine ReadDivisionLine(std::string_view line, std::string_view& name) {
    for (const BlockWords& words : kBlockWords) {
        if (words.divisionBegin.empty()) continue;
        if (line == words.divisionEnd) return DivisionLine::End;
        const std::size_t keyword = words.divisionBegin.size();
        if (line.size() > keyword && IsBlank(line[keyword]) &&
            line.compare(0, keyword, words.divisionBegin) == 0) {
            WordCursor rest{line.substr(keyword)};
            if (!TakeWord(rest, kBlanks, name)) name = {};
            return DivisionLine::Begin;
        }
    }
    return DivisionLine::None;
}

// The line from `at` to its line feed, without the line end; `next` behind the line feed.
std::string_view LineAt(std::string_view text, std::size_t at, std::size_t& next) {
    const void* found = std::memchr(text.data() + at, '\n', text.size() - at);
    std::size_t end = found == nullptr
                          ? text.size()
                          : static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
    next = found == nullptr ? text.size() : end + 1;
    if (end > at && text[end - 1] == '\r') --end;
    return text.substr(at, end - at);
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// A file without this program's header line came from elsewhere, whatever it looks like.
void NotOurs(BlockText& result) {
    result.problemSaid =
        Said{Message::NotOurFile, {std::string(kProgramName), std::string(kHeaderBefore)}};
    result.problem = Say(Language::Deutsch, *result.problemSaid);
}

}  // namespace

BlockText SplitBlocks(std::string_view text, bool requireHeader) {
    BlockText result;
    const BlockWords* words = nullptr;  // of the block at hand
    bool headerSeen = !requireHeader;
    bool inBlock = false;
    std::size_t blockStart = 0;
    std::size_t blockEnd = 0;  // behind its last line that is no End line, blank or comment
    std::int64_t blockLine = 0;
    ReadBlock block;
    std::int64_t lineNumber = 0;
    // The divisions open at the line at hand, the outermost first; a nested one's blocks are
    // in all of them, their names joined as the BBS joins them.
    std::vector<std::string_view> divisions;
    std::string_view division;
    // A block without a tag line is still a block: counted, though no area finds it by tag.
    const auto close = [&](std::size_t end) {
        block.text = text.substr(blockStart, end - blockStart);
        if (block.tag.empty()) {
            if (result.untagged++ == 0) {
                std::string line;
                AppendDecimal(line, blockLine);
                result.unreadSaid =
                    Said{Message::UnreadBlockAt,
                         {std::move(line), std::string(TrimWord(words->tag, kBlanks))}};
                result.unread = Say(Language::Deutsch, *result.unreadSaid);
            }
        }
        result.blocks.push_back(block);
        inBlock = false;
    };
    std::size_t next = 0;
    for (std::size_t at = 0; at < text.size(); at = next) {
        const std::string_view line = LineAt(text, at, next);
        ++lineNumber;
        if (line.empty()) continue;
        if (inBlock && IsBlank(line[0])) {
            blockEnd = next;
            // The tag line is indented; once it is known, the lines until the End line are
            // looked at no further.
            if (!block.tag.empty()) continue;
            // A hand may have put a tab behind the keyword.
            const std::string_view trimmed = TrimWord(line, kBlanks);
            const std::size_t keyword = words->tag.size() - 1;
            if (trimmed.size() > keyword && IsBlank(trimmed[keyword]) &&
                StartsWith(trimmed, words->tag.substr(0, keyword))) {
                block.tag = TrimWord(trimmed.substr(keyword), kBlanks);
            }
            continue;
        }
        if (inBlock && line[0] == 'E' && line == words->end) {
            close(next);
            continue;
        }
        std::string_view divisionName;
        const DivisionLine divisionLine =
            line[0] == 'M' ? ReadDivisionLine(line, divisionName) : DivisionLine::None;
        if (divisionLine != DivisionLine::None) {
            // A block whose End line is missing ends at the division's line, which is nobody's.
            if (inBlock) close(blockEnd);
            if (divisionLine == DivisionLine::Begin) {
                divisions.push_back(divisionName);
            } else if (!divisions.empty()) {
                divisions.pop_back();
            }
            division = divisions.empty() ? std::string_view() : divisions.front();
            if (divisions.size() > 1) {
                std::string& joined = result.words.emplace_back(divisions.front());
                for (std::size_t i = 1; i < divisions.size(); ++i) {
                    joined += '.';
                    joined += divisions[i];
                }
                division = joined;
            }
            continue;
        }
        const BlockWords* opened = nullptr;
        for (const BlockWords& candidate : kBlockWords) {
            if (StartsWith(line, candidate.format->blockKeyword)) opened = &candidate;
        }
        if (opened == nullptr) {
            // Comments, the header and what a hand put between the blocks: no area's.
            if (inBlock && line[0] != '%' && line[0] != ';') blockEnd = next;
            if (!headerSeen && line[0] == '%' && StartsWith(line, kHeaderBefore) &&
                StartsWith(line.substr(kHeaderBefore.size()), kProgramName)) {
                headerSeen = true;
            }
            continue;
        }
        // A block whose End line is missing ends where the next one begins.
        if (inBlock) close(blockEnd);
        if (!headerSeen) {
            NotOurs(result);
            return result;
        }
        words = opened;
        if (result.format == nullptr) result.format = words->format;
        inBlock = true;
        blockStart = at;
        blockEnd = next;
        blockLine = lineNumber;
        block = ReadBlock{line.substr(words->format->blockKeyword.size()), {}, {}, division};
    }
    if (inBlock) close(blockEnd);
    if (!headerSeen) NotOurs(result);
    return result;
}

ReadBackFile ReadBack(std::istream& stream) {
    ReadBackFile file;
    // Sized once where the stream knows its length.
    std::size_t room = 1 << 16;
    const std::streampos start = stream.tellg();
    if (start != std::streampos(-1)) {
        if (stream.seekg(0, std::ios::end)) {
            const std::streamoff length = stream.tellg() - start;
            if (length >= 0) room = static_cast<std::size_t>(length) + 1;
        }
        stream.clear();
        stream.seekg(start);
    }
    stream.clear();
    std::size_t capacity = 0;
    for (;;) {
        if (file.size + room > capacity) {
            // Doubles the buffer: a stream that grew costs few copies.
            capacity = file.size + room;
            std::unique_ptr<char[]> larger(new char[capacity]);
            if (file.size > 0) std::memcpy(larger.get(), file.bytes.get(), file.size);
            file.bytes = std::move(larger);
        }
        stream.read(file.bytes.get() + file.size, static_cast<std::streamsize>(room));
        file.size += static_cast<std::size_t>(stream.gcount());
        if (!stream) break;
        room = file.size;
    }
    if (stream.bad()) {
        file.readFailed = true;
        file.readStatus = ReadStatusOf(stream);
    }
    return file;
}

BlocksByTag::BlocksByTag(const std::vector<ReadBlock>& blocks)
    : blocks_(blocks), firsts_(blocks.size()), next_(blocks.size(), kNone) {
    std::vector<std::size_t> last(blocks.size(), kNone);  // per first block of a tag
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const std::string_view tag = blocks[i].tag;
        const std::size_t first =
            firsts_.Add(tag, i, [&blocks, tag](std::size_t at) { return blocks[at].tag == tag; });
        if (first == i) {
            last[i] = i;
            ++tags_;
            continue;
        }
        next_[last[first]] = i;
        last[first] = i;
    }
}

std::size_t BlocksByTag::First(std::string_view tag) const {
    return firsts_.Find(tag, [this, tag](std::size_t at) { return blocks_[at].tag == tag; });
}

bool operator==(const FieldChange& a, const FieldChange& b) {
    return a.field == b.field && a.before == b.before && a.after == b.after;
}

namespace {

// The first word of a line and the field it opens; `whole`: the line is its own value.
struct FieldWord {
    std::string_view word;
    BlockField field;
    bool whole;
};

constexpr FieldWord kFieldWords[] = {
    {"MsgAccess", BlockField::Access, false},    {"ACS", BlockField::Access, false},
    {"Type", BlockField::Type, false},           {"Style", BlockField::Type, false},
    {"Public", BlockField::Type, true},          {"Use", BlockField::Type, true},
    {"MsgName", BlockField::Tag, false},         {"Tag", BlockField::Tag, false},
    {"MsgInfo", BlockField::Description, false}, {"Desc", BlockField::Description, false},
    {"Echomail", BlockField::Path, false},       {"Path", BlockField::Path, false},
    {"Origin", BlockField::Origin, false},       {"Override", BlockField::ReadOnly, true},
};

// A whole line is told with one blank between its words: its columns are layout.
void AddValue(std::string& field, std::string_view value, bool whole) {
    if (!field.empty()) field += " / ";
    if (!whole) {
        field += value;
        return;
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!IsBlank(value[i])) {
            field += value[i];
        } else if (!IsBlank(value[i - 1])) {
            field += ' ';
        }
    }
}

// Each field's value in the block: the lines' values joined, the keyword line's name for Name.
std::array<std::string, kBlockFields> FieldValues(std::string_view block) {
    std::array<std::string, kBlockFields> values;
    std::size_t next = 0;
    bool first = true;
    for (std::size_t at = 0; at < block.size(); at = next) {
        const std::string_view line = LineAt(block, at, next);
        if (first) {
            first = false;
            const std::size_t blank = line.find(' ');
            if (blank != std::string_view::npos) {
                values[static_cast<std::size_t>(BlockField::Name)] = line.substr(blank + 1);
            }
            continue;
        }
        // The End line; a block a hand took it from ends without one.
        if (!line.empty() && line[0] == 'E' && StartsWith(line, "End ")) continue;
        const std::string_view trimmed = TrimWord(line, kBlanks);
        if (trimmed.empty()) continue;
        const std::size_t blank = trimmed.find_first_of(kBlanks);
        const std::string_view word = trimmed.substr(0, blank);
        BlockField field = BlockField::Other;
        std::string_view value = trimmed;
        bool whole = true;
        for (const FieldWord& candidate : kFieldWords) {
            if (!EqualsNoCase(word, candidate.word)) continue;
            field = candidate.field;
            whole = candidate.whole;
            if (!whole) {
                value = blank == std::string_view::npos ? std::string_view()
                                                        : TrimWord(trimmed.substr(blank), kBlanks);
            }
            break;
        }
        const std::size_t last = trimmed.rfind(' ');
        if (field == BlockField::Other && EqualsNoCase(trimmed.substr(last + 1), "Read-Only")) {
            field = BlockField::ReadOnly;
        }
        AddValue(values[static_cast<std::size_t>(field)], value, whole);
    }
    return values;
}

}  // namespace

std::vector<FieldChange> CompareBlocks(std::string_view before, std::string_view after) {
    std::vector<FieldChange> changes;
    if (before == after) return changes;
    // Renumbered alone, as every area behind one added or removed is: only the name differs.
    std::size_t beforeRest = 0;
    std::size_t afterRest = 0;
    const std::string_view oldLine = LineAt(before, 0, beforeRest);
    const std::string_view newLine = LineAt(after, 0, afterRest);
    const std::size_t oldBlank = oldLine.find(' ');
    const std::size_t newBlank = newLine.find(' ');
    if (before.substr(beforeRest) == after.substr(afterRest) &&
        oldBlank != std::string_view::npos && newBlank != std::string_view::npos &&
        oldLine.substr(0, oldBlank) == newLine.substr(0, newBlank)) {
        changes.push_back(FieldChange{BlockField::Name, std::string(oldLine.substr(oldBlank + 1)),
                                      std::string(newLine.substr(newBlank + 1))});
        return changes;
    }
    std::array<std::string, kBlockFields> old = FieldValues(before);
    std::array<std::string, kBlockFields> now = FieldValues(after);
    for (std::size_t i = 0; i < kBlockFields; ++i) {
        if (old[i] == now[i]) continue;
        changes.push_back(
            FieldChange{static_cast<BlockField>(i), std::move(old[i]), std::move(now[i])});
    }
    return changes;
}

}  // namespace tarnvex
