#include "formats/ng_record.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>

#include "common/text.h"
#include "formats/maximus_ng.h"
#include "formats/read_back.h"

namespace tarnvex {
namespace {

constexpr std::uint64_t kMultiplyA = 0x9e3779b97f4a7c15ULL;
constexpr std::uint64_t kMultiplyB = 0xc2b2ae3d27d4eb4fULL;

constexpr std::uint64_t RotateLeft(std::uint64_t value, int bits) {
    return (value << bits) | (value >> (64 - bits));
}

constexpr std::uint64_t Mix(std::uint64_t value) {
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccdULL;
    value ^= value >> 33;
    value *= 0xc4ceb9fe1a85ec53ULL;
    value ^= value >> 33;
    return value;
}

// In the machine's byte order: a record is read where it was written, and one from a machine
// of the other order places nothing.
std::uint64_t LoadWord(const char* bytes, std::size_t count) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, count);
    return word;
}

// Hashes values one after the other: each text with its length, so that no two lists of texts
// hash alike by where one ends.
class NgHasher {
  public:
    void Word(std::uint64_t word) { Words(word, 0); }
    void Text(std::string_view text);
    void Number(std::int64_t number) { Word(static_cast<std::uint64_t>(number)); }
    void Hash(const NgHash& hash) { Words(hash.high, hash.low); }
    NgHash Finish() const;

  private:
    void Words(std::uint64_t first, std::uint64_t second) {
        a_ = RotateLeft(a_ ^ first, 29) * kMultiplyA;
        b_ = RotateLeft(b_ + second + first, 41) * kMultiplyB;
    }
    std::uint64_t a_ = 0x6a09e667f3bcc908ULL;
    std::uint64_t b_ = 0xbb67ae8584caa73bULL;
};

void NgHasher::Text(std::string_view text) {
    // Sixteen bytes a step, one word for each lane, and the length.
    std::size_t at = 0;
    Words(text.size(), 0);
    for (; at + 16 <= text.size(); at += 16) {
        Words(LoadWord(text.data() + at, 8), RotateLeft(LoadWord(text.data() + at + 8, 8), 7));
    }
    if (at + 8 <= text.size()) {
        Word(LoadWord(text.data() + at, 8));
        at += 8;
    }
    if (at < text.size()) Word(LoadWord(text.data() + at, text.size() - at));
}

NgHash NgHasher::Finish() const {
    return NgHash{Mix(a_ ^ RotateLeft(b_, 17)), Mix(b_ + a_)};
}

NgHash NgAreaValuesHash(const NgHash& areaPart, const NgHash& tablePart, std::string_view name) {
    NgHasher hasher;
    hasher.Word('A');
    hasher.Hash(areaPart);
    hasher.Hash(tablePart);
    hasher.Text(name);
    return hasher.Finish();
}

NgHash NgStyleHash(std::vector<std::string> words) {
    for (std::string& word : words)
        UpperCaseAscii(word);
    std::sort(words.begin(), words.end());
    NgHasher hasher;
    hasher.Number(static_cast<std::int64_t>(words.size()));
    for (const std::string& word : words)
        hasher.Text(word);
    return hasher.Finish();
}

// A division key as NG compares it.
std::string NgKeyText(std::string_view key) {
    return UpperCased(key);
}

// The keys whose values the hash covers, in the order of NgTableHash's fields.
enum class Key : std::uint8_t {
    Name,
    Description,
    Acs,
    Menu,
    Division,
    Tag,
    Path,
    Owner,
    Origin,
    AttachPath,
    Barricade,
    Style,
    RenumMax,
    RenumDays,
    DivisionKey,
    DisplayFile,
    Level,
    Other,
};
constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Other);

constexpr std::string_view kKeyNames[kKeys] = {
    "name",      "description", "acs",    "menu",         "division",  "tag",
    "path",      "owner",       "origin", "attach_path",  "barricade", "style",
    "renum_max", "renum_days",  "key",    "display_file", "level",
};

Key KeyOf(std::string_view key) {
    for (std::size_t i = 0; i < kKeys; ++i) {
        if (kKeyNames[i] == key) return static_cast<Key>(i);
    }
    return Key::Other;
}

bool IsBareKeyCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
}

std::size_t SkipBlanks(std::string_view line, std::size_t at) {
    while (at < line.size() && IsBlank(line[at]))
        ++at;
    return at;
}

// One value as NG reads it: a string, an array of strings, an integer, or what stands there.
struct Value {
    enum class Form : std::uint8_t { Missing, String, Strings, Integer, Raw } form = Form::Missing;
    std::string text;
    std::vector<std::string> words;
    std::int64_t number = 0;
};

std::optional<std::int64_t> IntegerOf(std::string_view text) {
    std::size_t at = 0;
    const bool negative = !text.empty() && (text[0] == '-' || text[0] == '+');
    if (negative) at = 1;
    if (at == text.size() || text.size() - at > 18) return std::nullopt;
    std::int64_t number = 0;
    for (; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9') return std::nullopt;
        number = number * 10 + (text[at] - '0');
    }
    return text[0] == '-' ? -number : number;
}

Value ReadValue(std::string_view line, std::size_t at) {
    Value value;
    // What follows the value: blanks and a comment.
    const auto rest = [&](std::size_t end) {
        end = SkipBlanks(line, end);
        return end == line.size() || line[end] == '#';
    };
    if (line[at] == '"') {
        const std::size_t end = ReadPlainString(line, at, &value.text);
        if (end != std::string_view::npos && rest(end)) {
            value.form = Value::Form::String;
            return value;
        }
    } else if (line[at] == '[') {
        std::size_t i = SkipBlanks(line, at + 1);
        for (;;) {
            if (i < line.size() && line[i] == ']') {
                if (rest(i + 1)) {
                    value.form = Value::Form::Strings;
                    return value;
                }
                break;
            }
            if (i == line.size() || line[i] != '"') break;
            std::string& word = value.words.emplace_back();
            i = ReadPlainString(line, i, &word);
            if (i == std::string_view::npos) break;
            i = SkipBlanks(line, i);
            if (i < line.size() && line[i] == ',') i = SkipBlanks(line, i + 1);
        }
    } else {
        std::size_t end = at;
        while (end < line.size() && !IsBlank(line[end]) && line[end] != '#')
            ++end;
        if (const std::optional<std::int64_t> number = IntegerOf(line.substr(at, end - at));
            number && rest(end)) {
            value.form = Value::Form::Integer;
            value.number = *number;
            return value;
        }
    }
    // Another form: compared as it stands.
    value = Value();
    value.form = Value::Form::Raw;
    value.text = line.substr(at);
    while (!value.text.empty() && IsBlank(value.text.back()))
        value.text.pop_back();
    return value;
}

void PutText(NgHasher& hasher, const Value& value) {
    switch (value.form) {
        case Value::Form::Missing:
            hasher.Text({});
            break;
        case Value::Form::String:
            hasher.Text(value.text);
            break;
        default:
            // Not a string: never what this program writes.
            hasher.Number(-1);
            hasher.Text(value.text);
            break;
    }
}

void PutNumber(NgHasher& hasher, const Value& value) {
    if (value.form == Value::Form::Missing) {
        hasher.Number(0);
    } else if (value.form == Value::Form::Integer) {
        hasher.Number(value.number);
    } else {
        hasher.Number(-1);
        hasher.Text(value.text);
    }
}

// The values of the keys of the table `text`, the header line passed over.
std::array<Value, kKeys> TableValues(std::string_view text) {
    std::array<Value, kKeys> values;
    std::size_t at = text.find('\n');
    while (at != std::string_view::npos && at < text.size()) {
        const std::size_t start = at + 1;
        std::size_t end = text.find('\n', start);
        at = end;
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::size_t i = SkipBlanks(line, 0);
        const std::size_t keyStart = i;
        while (i < line.size() && IsBareKeyCharacter(line[i]))
            ++i;
        if (i == keyStart) continue;  // blank, comment or another form
        const Key key = KeyOf(line.substr(keyStart, i - keyStart));
        i = SkipBlanks(line, i);
        if (key == Key::Other || i == line.size() || line[i] != '=') continue;
        i = SkipBlanks(line, i + 1);
        if (i == line.size()) continue;
        values[static_cast<std::size_t>(key)] = ReadValue(line, i);
    }
    return values;
}

}  // namespace

NgHash NgTableHash(std::string_view text, NgTableKind kind) {
    std::array<Value, kKeys> values = TableValues(text);
    const auto value = [&](Key key) -> Value& { return values[static_cast<std::size_t>(key)]; };
    if (kind == NgTableKind::Division) {
        NgHasher hasher;
        hasher.Word('D');
        PutText(hasher, value(Key::Name));
        Value& key = value(Key::DivisionKey);
        if (key.form == Value::Form::String) key.text = NgKeyText(key.text);
        PutText(hasher, key);
        PutText(hasher, value(Key::Description));
        PutText(hasher, value(Key::Acs));
        PutText(hasher, value(Key::DisplayFile));
        PutNumber(hasher, value(Key::Level));
        return hasher.Finish();
    }
    NgHasher area;
    for (const Key key : {Key::Description, Key::Tag, Key::Path, Key::Menu, Key::Owner,
                          Key::AttachPath, Key::Barricade})
        PutText(area, value(key));
    PutNumber(area, value(Key::RenumMax));
    PutNumber(area, value(Key::RenumDays));
    NgHasher table;
    PutText(table, value(Key::Acs));
    Value& division = value(Key::Division);
    if (division.form == Value::Form::String) division.text = NgKeyText(division.text);
    PutText(table, division);
    PutText(table, value(Key::Origin));
    const Value& style = value(Key::Style);
    if (style.form == Value::Form::Strings) {
        table.Hash(NgStyleHash(style.words));
    } else {
        PutText(table, style);
    }
    Value& name = value(Key::Name);
    if (name.form != Value::Form::String && name.form != Value::Form::Missing) {
        name.text.insert(0, 1, '\0');
    }
    return NgAreaValuesHash(area.Finish(), table.Finish(), name.text);
}

bool NgTableIsEcho(std::string_view text) {
    const std::array<Value, kKeys> values = TableValues(text);
    const Value& style = values[static_cast<std::size_t>(Key::Style)];
    return std::any_of(style.words.begin(), style.words.end(), [](const std::string& word) {
        return EqualsNoCase(word, "Echo") || EqualsNoCase(word, "EchoMail");
    });
}

namespace {

constexpr std::string_view kRecordHead =
    "# TARNVEX: the tables it wrote into the area file beside, as it wrote them, and behind\n"
    "# them a line for each: kind, place, length and lines. Without this file, only the tables\n"
    "# of the values it writes tonight are TARNVEX's.\n\n";
constexpr std::string_view kLinesFrom = "# lines from ";

// A decimal number of `line` from `at`, and the blank behind it passed.
bool ReadNumber(std::string_view line, std::size_t& at, std::uint64_t& number) {
    const std::size_t start = at;
    number = 0;
    for (; at < line.size() && line[at] != ' '; ++at) {
        const char c = line[at];
        if (c < '0' || c > '9') return false;
        number = number * 10 + static_cast<unsigned>(c - '0');
    }
    if (at == start || at - start > 20) return false;
    if (at < line.size()) ++at;
    return true;
}

// Writes `number` in decimal at `at`, which room enough for 20 digits follows.
void PutDecimal(char*& at, std::uint64_t number) {
    char digits[20];
    std::size_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number != 0);
    while (count > 0)
        *at++ = digits[--count];
}

// A comment line of the record into `entry`, the length of its table as its body's size.
bool ReadEntry(std::string_view line, NgRecordEntry& entry) {
    if (line.size() < 4 || line.substr(0, 2) != "# " || line[3] != ' ' ||
        (line[2] != 'a' && line[2] != 'd')) {
        return false;
    }
    entry.kind = line[2] == 'a' ? NgTableKind::Area : NgTableKind::Division;
    std::size_t at = 4;
    std::uint64_t number = 0;
    if (line.substr(at, 2) == "- ") {
        at += 2;
    } else {
        if (!ReadNumber(line, at, number)) return false;
        entry.gap = static_cast<std::size_t>(number);
    }
    if (!ReadNumber(line, at, number)) return false;
    const auto length = static_cast<std::size_t>(number);
    if (!ReadNumber(line, at, number) || number > length || at != line.size()) return false;
    entry.lines = static_cast<std::int64_t>(number);
    entry.body = std::string_view(line.data(), length);  // its place follows
    return true;
}

// The bytes that stand for themselves in a basic string: no quote, backslash or control
// character but the tab.
constexpr std::array<bool, 256> kNameBytes = [] {
    std::array<bool, 256> plain{};
    for (std::size_t byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        plain[byte] = c == '\t' || (!IsControlByte(c) && c != '"' && c != '\\');
    }
    return plain;
}();

// The string value at `at` of `body`, behind `key`, and the line end behind it.
bool TakeName(std::string_view body, std::size_t& at, std::string_view key, std::string_view& value,
              std::list<std::string>& texts) {
    if (body.size() - at <= key.size() || body.compare(at, key.size(), key) != 0) return false;
    const std::size_t start = at + key.size();
    // A name as this program writes it, without an escape, is its bytes.
    std::size_t end = start + 1;
    if (body[start] == '"') {
        while (end < body.size() && kNameBytes[static_cast<unsigned char>(body[end])])
            ++end;
        if (end + 1 < body.size() && body[end] == '"' && body[end + 1] == '\n') {
            value = body.substr(start + 1, end - start - 1);
            at = end + 2;
            return true;
        }
    }
    at = ReadPlainString(body, start, nullptr);
    if (at == std::string_view::npos || at >= body.size() || body[at] != '\n') return false;
    value = PlainStringValue(body, start, at, texts);
    ++at;
    return true;
}

// The names of the entry's table: where the layout is this program's, from their lines.
bool NamesOf(NgRecordEntry& entry, std::list<std::string>& texts) {
    const std::string_view body = entry.body;
    std::size_t at = 0;
    bool read = false;
    if (entry.kind == NgTableKind::Division) {
        at = 13;
        read = body.substr(0, at) == "[[division]]\n" &&
               TakeName(body, at, "name = ", entry.name, texts) &&
               TakeName(body, at, "key = ", entry.key, texts);
    } else if (body.substr(0, 9) == "[[area]]\n") {
        at = 9;
        read = TakeName(body, at, "name = ", entry.name, texts);
        // description, acs and menu come before the division.
        for (int skip = 0; read && skip < 3; ++skip) {
            at = body.find('\n', at);
            read = at != std::string_view::npos;
            ++at;
        }
        read = read && TakeName(body, at, "division = ", entry.division, texts) &&
               TakeName(body, at, "tag = ", entry.tag, texts);
    }
    if (read) return true;
    std::optional<NgAreas> parts = ReadPlainNgAreas(body);
    if (!parts || parts->tables.size() != 1 || parts->tables.front().kind != entry.kind) {
        return false;
    }
    const NgTable& table = parts->tables.front();
    entry.key = table.key;
    entry.name = table.name;
    entry.tag = table.tag;
    entry.division = table.division;
    texts.splice(texts.end(), parts->texts);
    return true;
}

bool IsCommentLine(std::string_view line) {
    std::size_t at = 0;
    while (at < line.size() && IsBlank(line[at]))
        ++at;
    return at < line.size() && line[at] == '#';
}

// Reads the part `from` to `to` of `text` on its own, which is what the whole file's reading
// gives there where its tables lie between two placed ones: a blank line and comments behind
// the last table, none above the next. False where it is not plain.
bool ReadBetween(std::string_view text, std::size_t from, std::size_t to, std::int64_t& lines,
                 NgAreas& areas) {
    const std::string_view between = text.substr(from, to - from);
    if (between.find_first_not_of('\n') == std::string_view::npos) {
        lines += static_cast<std::int64_t>(between.size());
        return true;
    }
    std::optional<NgAreas> read = ReadPlainNgAreas(between);
    if (!read) return false;
    areas.texts.splice(areas.texts.end(), read->texts);
    for (NgTable& table : read->tables) {
        table.begin += from;
        table.header += from;
        table.bodyEnd += from;
        table.line += lines;
        areas.tables.push_back(table);
    }
    for (Warning& warning : read->warnings) {
        if (warning.line > 0) warning.line += lines;
        areas.warnings.push_back(std::move(warning));
    }
    lines += static_cast<std::int64_t>(std::count(between.begin(), between.end(), '\n'));
    return true;
}

// A record of the form before, the tables as written: this program's, where they stand not
// known.
NgRecord ReadOldFormRecord(std::string_view text) {
    NgRecord record;
    NgAreas old = SplitOldNgRecord(text);
    record.texts = std::move(old.texts);
    for (const NgTable& table : old.tables) {
        if (table.kind == NgTableKind::Other) continue;
        NgRecordEntry& entry = record.entries.emplace_back();
        entry.kind = table.kind;
        entry.body = text.substr(table.header, table.bodyEnd - table.header);
        entry.key = table.key;
        entry.name = table.name;
        entry.tag = table.tag;
        entry.division = table.division;
    }
    return record;
}

// Where the record's last line `line`, which begins at `last`, says its lines of the tables
// begin; nullopt where it is no such line.
std::optional<std::size_t> LinesFrom(std::string_view line, std::size_t last) {
    if (line.empty() || line.back() != '\n') return std::nullopt;
    line.remove_suffix(1);
    if (line.substr(0, kLinesFrom.size()) != kLinesFrom) return std::nullopt;
    std::size_t at = kLinesFrom.size();
    std::uint64_t number = 0;
    if (!ReadNumber(line, at, number) || at != line.size() || number > last ||
        number < kRecordHead.size()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(number);
}

// Keeps `bytes` in `copies`, whose pieces are given their room once, so that no view moves.
std::string_view Kept(std::list<std::string>& copies, std::string_view bytes) {
    constexpr std::size_t kPiece = std::size_t{1} << 20;
    if (copies.empty() || copies.back().capacity() - copies.back().size() < bytes.size()) {
        copies.emplace_back().reserve(std::max(kPiece, bytes.size()));
    }
    std::string& piece = copies.back();
    const std::size_t at = piece.size();
    piece.append(bytes);
    return std::string_view(piece).substr(at);
}

// The entries of the record's `lines`, which begin at `linesAt`, their tables from the end of
// the head: `tableAt(at, count)` gives the record's bytes there, fewer where it holds fewer.
// Where `file` is given, each table's bytes view it where the record places them and the file
// holds them, and the others are kept in the record's copies; else they view `tableAt`'s.
template <typename TableAt>
void ReadEntries(NgRecord& record, std::string_view lines, std::size_t linesAt, TableAt tableAt,
                 const std::string_view* file) {
    record.entries.reserve(static_cast<std::size_t>(std::count(lines.begin(), lines.end(), '\n')));
    std::size_t table = kRecordHead.size();
    std::size_t place = 0;  // where the last placed table ended in the file
    for (std::size_t at = 0; at < lines.size();) {
        const std::size_t end = lines.find('\n', at);
        NgRecordEntry& entry = record.entries.emplace_back();
        const bool read = ReadEntry(lines.substr(at, end - at), entry);
        at = end + 1;
        // Its table and its blank line, in the order of the lines.
        if (!read || linesAt - table <= entry.body.size()) {
            record.entries.pop_back();
            break;
        }
        const std::size_t length = entry.body.size();
        const std::string_view bytes = tableAt(table, length + 1);
        table += length + 1;
        if (bytes.size() != length + 1 || length == 0 || bytes.front() != '[' ||
            bytes[length - 1] != '\n' || bytes[length] != '\n') {
            record.entries.pop_back();
            break;
        }
        entry.body = bytes.substr(0, length);
        const std::size_t header = place + entry.gap;
        if (file != nullptr) {
            const bool held = entry.gap != NgRecordEntry::kNoPlace && header <= file->size() &&
                              length <= file->size() - header &&
                              file->compare(header, length, entry.body) == 0;
            entry.body = held ? file->substr(header, length) : Kept(record.copies, entry.body);
        }
        if (!NamesOf(entry, record.texts)) {
            record.entries.pop_back();
            continue;
        }
        if (entry.gap != NgRecordEntry::kNoPlace) place = header + length;
    }
}

// The size of the file `stream` reads.
bool SizeOf(std::istream& stream, std::size_t& size) {
    if (!stream.seekg(0, std::ios::end)) return false;
    const std::streamoff end = stream.tellg();
    if (end < 0) return false;
    size = static_cast<std::size_t>(end);
    return true;
}

// Reads `count` bytes from `at` into `into`; how many it read.
std::size_t ReadAt(std::istream& stream, std::size_t at, char* into, std::size_t count) {
    stream.clear();
    if (!stream.seekg(static_cast<std::streamoff>(at))) return 0;
    stream.read(into, static_cast<std::streamsize>(count));
    return static_cast<std::size_t>(stream.gcount());
}

// A stream read forward in pieces of a megabyte, into room that is not cleared first: the
// bytes asked for, which never lie before those asked for last, stay in view until the next
// call.
class RecordPieces {
  public:
    RecordPieces(std::istream& stream, std::size_t from) : stream_(stream), start_(from) {}
    std::string_view At(std::size_t at, std::size_t count) {
        if (at < start_ || at - start_ > size_) return {};
        if (at - start_ + count > size_) {
            const std::size_t have = size_ - (at - start_);
            const std::size_t room = std::max(count, kPiece);
            if (room > room_) {
                std::unique_ptr<char[]> larger(new char[room]);
                if (have > 0) std::memcpy(larger.get(), window_.get() + (at - start_), have);
                window_ = std::move(larger);
                room_ = room;
            } else if (have > 0) {
                std::memmove(window_.get(), window_.get() + (at - start_), have);
            }
            start_ = at;
            stream_.read(window_.get() + have, static_cast<std::streamsize>(room_ - have));
            size_ = have + static_cast<std::size_t>(stream_.gcount());
        }
        return std::string_view(window_.get() + (at - start_),
                                std::min(count, size_ - (at - start_)));
    }

  private:
    static constexpr std::size_t kPiece = std::size_t{1} << 20;
    std::istream& stream_;
    std::size_t start_;
    std::unique_ptr<char[]> window_;
    std::size_t room_ = 0;
    std::size_t size_ = 0;
};

}  // namespace

std::string NgRecordPath(std::string_view areaFile) {
    std::string path(areaFile);
    path += kNgRecordSuffix;
    return path;
}

void AppendNgRecordHead(std::string& out) {
    out += kRecordHead;
}

void AppendNgRecordLine(std::string& out, NgTableKind kind, std::size_t gap, std::size_t length,
                        std::int64_t lines) {
    // Made in one piece: a line for every table of every night.
    char line[96];
    char* at = line;
    *at++ = '#';
    *at++ = ' ';
    *at++ = kind == NgTableKind::Area ? 'a' : 'd';
    *at++ = ' ';
    if (gap == NgRecordEntry::kNoPlace) {
        *at++ = '-';
    } else if (gap == kGapToCome) {
        std::memset(at, '0', 20);
        at += 20;
    } else {
        PutDecimal(at, gap);
    }
    *at++ = ' ';
    PutDecimal(at, length);
    *at++ = ' ';
    PutDecimal(at, static_cast<std::uint64_t>(lines));
    *at++ = '\n';
    out.append(line, static_cast<std::size_t>(at - line));
}

void PutNgRecordGap(std::string& line, std::size_t gap) {
    for (std::size_t at = 23; at >= 4; --at) {
        line[at] = static_cast<char>('0' + gap % 10);
        gap /= 10;
    }
}

void AppendNgRecordEnd(std::string& out, std::size_t linesAt) {
    out += kLinesFrom;
    char digits[20];
    char* at = digits;
    PutDecimal(at, linesAt);
    out.append(digits, static_cast<std::size_t>(at - digits));
    out += '\n';
}

void AppendNgRecordEntries(std::string& out, const std::vector<NgRecordEntry>& entries) {
    for (const NgRecordEntry& entry : entries) {
        out.append(entry.body);
        out += '\n';
    }
    const std::size_t linesAt = out.size();
    for (const NgRecordEntry& entry : entries)
        AppendNgRecordLine(out, entry.kind, entry.gap, entry.body.size(), entry.lines);
    AppendNgRecordEnd(out, linesAt);
}

NgRecord ReadNgRecord(std::string_view text) {
    NgRecord record;
    if (text.substr(0, kRecordHead.size()) != kRecordHead) return ReadOldFormRecord(text);
    // The last line says where the tables' lines begin.
    if (text.size() < 2 || text.back() != '\n') return record;
    const std::size_t last = text.rfind('\n', text.size() - 2) + 1;
    const std::optional<std::size_t> linesAt = LinesFrom(text.substr(last), last);
    if (!linesAt) return record;
    ReadEntries(
        record, text.substr(*linesAt, last - *linesAt), *linesAt,
        [&](std::size_t at, std::size_t count) { return text.substr(at, count); }, nullptr);
    return record;
}

NgRecord ReadNgRecordAlong(std::istream& stream, std::string_view file) {
    NgRecord record;
    std::size_t size = 0;
    char head[kRecordHead.size()];
    const bool sized = SizeOf(stream, size);
    if (!sized || size < sizeof head || ReadAt(stream, 0, head, sizeof head) != sizeof head ||
        std::string_view(head, sizeof head) != kRecordHead) {
        // The form before, or a short one: read whole, as it stands.
        stream.clear();
        stream.seekg(0);
        std::list<std::string> whole;
        whole.emplace_back(ReadBack(stream).Text());
        record = ReadNgRecord(whole.back());
        record.copies = std::move(whole);
        return record;
    }
    // The last line says where the tables' lines begin; it is short.
    constexpr std::size_t kTail = 64;
    char tailBytes[kTail];
    const std::size_t tailSize = std::min(size, kTail);
    const std::string_view tail(tailBytes, tailSize);
    if (ReadAt(stream, size - tailSize, tailBytes, tailSize) != tailSize || tail.back() != '\n') {
        return record;
    }
    const std::size_t newline = tail.rfind('\n', tail.size() - 2);
    if (newline == std::string_view::npos) return record;
    const std::size_t last = size - tail.size() + newline + 1;
    const std::optional<std::size_t> linesAt = LinesFrom(tail.substr(newline + 1), last);
    if (!linesAt) return record;
    const std::size_t linesSize = last - *linesAt;
    const std::unique_ptr<char[]> lines(new char[linesSize]);
    if (ReadAt(stream, *linesAt, lines.get(), linesSize) != linesSize) return record;
    stream.clear();
    stream.seekg(static_cast<std::streamoff>(kRecordHead.size()));
    RecordPieces pieces(stream, kRecordHead.size());
    ReadEntries(
        record, std::string_view(lines.get(), linesSize), *linesAt,
        [&](std::size_t at, std::size_t count) { return pieces.At(at, count); }, &file);
    return record;
}

NgAreas SplitOldNgRecord(std::string_view text) {
    NgAreas record;
    NgTable* table = nullptr;
    for (std::size_t at = 0; at < text.size();) {
        const char* const newline =
            static_cast<const char*>(std::memchr(text.data() + at, '\n', text.size() - at));
        const std::size_t end =
            newline == nullptr ? text.size() : static_cast<std::size_t>(newline - text.data()) + 1;
        const std::string_view line = text.substr(at, end - at);
        const std::size_t start = at;
        at = end;
        if (line.empty() || line[0] == '#' || line[0] == '\n') continue;
        if (line[0] == '[') {
            const bool area = line.substr(0, 9) == "[[area]]\n";
            if (!area && line.substr(0, 13) != "[[division]]\n") {
                table = nullptr;
                continue;
            }
            table = &record.tables.emplace_back();
            table->kind = area ? NgTableKind::Area : NgTableKind::Division;
            table->begin = start;
            table->header = start;
            table->bodyEnd = end;
            continue;
        }
        if (table == nullptr) continue;
        table->bodyEnd = end;
        // Only the keys that name a table are read: name, key, tag, division.
        const char first = line[0];
        if (first != 'n' && first != 'k' && first != 't' && first != 'd') continue;
        const std::size_t equals = line.find(" = \"");
        if (equals == std::string_view::npos) continue;
        const std::string_view key = line.substr(0, equals);
        std::string_view* value = nullptr;
        if (key == "name") {
            value = &table->name;
        } else if (key == "key" && table->kind == NgTableKind::Division) {
            value = &table->key;
        } else if (key == "tag" && table->kind == NgTableKind::Area) {
            value = &table->tag;
        } else if (key == "division" && table->kind == NgTableKind::Area) {
            value = &table->division;
        }
        if (value == nullptr) continue;
        const std::size_t valueEnd = ReadPlainString(line, equals + 3, nullptr);
        *value = valueEnd == std::string_view::npos
                     ? std::string_view()
                     : PlainStringValue(line, equals + 3, valueEnd, record.texts);
    }
    for (std::size_t i = 0; i < record.tables.size(); ++i) {
        record.tables[i].end =
            i + 1 < record.tables.size() ? record.tables[i + 1].begin : text.size();
    }
    record.headEnd = record.tables.empty() ? text.size() : record.tables.front().begin;
    return record;
}

NgAreas ReadNgAreasAlong(std::string_view text, const NgRecord& record,
                         std::vector<std::size_t>& recorded) {
    NgAreas areas;
    std::vector<std::size_t> found;
    std::size_t place = 0;  // where the record's last placed table ended
    std::size_t read = 0;   // of `text`, and its line ends
    std::int64_t lines = 0;
    bool plain = true;
    for (std::size_t k = 0; plain && k < record.entries.size(); ++k) {
        const NgRecordEntry& entry = record.entries[k];
        if (entry.gap == NgRecordEntry::kNoPlace) continue;
        const std::size_t length = entry.body.size();
        const std::size_t header = place + entry.gap;
        place = header + length;
        if (header < read || header > text.size() || length > text.size() - header ||
            (header > 0 && text[header - 1] != '\n')) {
            continue;
        }
        // Read along this file, the record's table views it where it stands so.
        if (entry.body.data() != text.data() + header &&
            text.compare(header, entry.body.size(), entry.body) != 0) {
            continue;
        }
        NgTable names;  // its names follow where the whole file is read so
        names.kind = entry.kind;
        // The comment lines right above its header are its part.
        std::size_t begin = header;
        while (begin > read) {
            std::size_t start = begin - 1;
            while (start > read && text[start - 1] != '\n')
                --start;
            if (!IsCommentLine(text.substr(start, begin - start))) break;
            begin = start;
        }
        plain = ReadBetween(text, read, begin, lines, areas);
        const std::string_view comments = text.substr(begin, header - begin);
        lines += static_cast<std::int64_t>(std::count(comments.begin(), comments.end(), '\n'));
        names.begin = begin;
        names.header = header;
        names.bodyEnd = header + length;
        names.line = lines + 1;
        areas.tables.push_back(names);
        found.resize(areas.tables.size(), NgRecordEntry::kNoPlace);
        found.back() = k;
        lines += entry.lines;
        read = header + length;
    }
    // Where nothing is in its place, or what lies between is not plain, the whole file is read.
    if (!plain || found.empty() || !ReadBetween(text, read, text.size(), lines, areas)) {
        areas = ReadNgAreas(text);
        recorded.assign(areas.tables.size(), NgRecordEntry::kNoPlace);
        return areas;
    }
    found.resize(areas.tables.size(), NgRecordEntry::kNoPlace);
    for (std::size_t i = 0; i < areas.tables.size(); ++i) {
        if (found[i] != NgRecordEntry::kNoPlace) {
            const NgRecordEntry& entry = record.entries[found[i]];
            NgTable& table = areas.tables[i];
            // The table's bytes are the entry's: its names view them there, the others are
            // kept with the parts.
            const char* const body = entry.body.data();
            const auto rebased = [&](std::string_view name) -> std::string_view {
                if (name.empty()) return {};
                if (std::less_equal<>()(body, name.data()) &&
                    std::less<>()(name.data(), body + entry.body.size())) {
                    const auto at = static_cast<std::size_t>(name.data() - body);
                    return text.substr(table.header + at, name.size());
                }
                return areas.texts.emplace_back(name);
            };
            table.key = rebased(entry.key);
            table.name = rebased(entry.name);
            table.tag = rebased(entry.tag);
            table.division = rebased(entry.division);
        }
        areas.tables[i].end = i + 1 < areas.tables.size() ? areas.tables[i + 1].begin : text.size();
    }
    areas.headEnd = areas.tables.empty() ? text.size() : areas.tables.front().begin;
    recorded = std::move(found);
    return areas;
}

}  // namespace tarnvex
