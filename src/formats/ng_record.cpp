#include "formats/ng_record.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <optional>
#include <utility>

#include "common/text.h"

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

// In the machine's byte order: hashes are compared within one run only.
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
    "# TARNVEX: the tables it wrote into the area file beside, as it wrote them. Without this\n"
    "# file, only the tables of the values it writes tonight are TARNVEX's.\n\n";

}  // namespace

std::string NgRecordPath(std::string_view areaFile) {
    std::string path(areaFile);
    path += kNgRecordSuffix;
    return path;
}

void AppendNgRecordHead(std::string& out) {
    out += kRecordHead;
}

NgAreas ReadNgRecord(std::string_view text) {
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
        std::string* value = nullptr;
        if (key == "name") {
            value = &table->name;
        } else if (key == "key" && table->kind == NgTableKind::Division) {
            value = &table->key;
        } else if (key == "tag" && table->kind == NgTableKind::Area) {
            value = &table->tag;
        } else if (key == "division" && table->kind == NgTableKind::Area) {
            value = &table->division;
        }
        if (value != nullptr && ReadPlainString(line, equals + 3, value) == std::string_view::npos)
            value->clear();
    }
    for (std::size_t i = 0; i < record.tables.size(); ++i) {
        record.tables[i].end =
            i + 1 < record.tables.size() ? record.tables[i + 1].begin : text.size();
    }
    record.headEnd = record.tables.empty() ? text.size() : record.tables.front().begin;
    return record;
}

}  // namespace tarnvex
