/*
 * Hashes the values of area and division tables, once from values handed in and once from table
 * text read back, and writes and parses the record lines that keep those hashes. Both ways have to
 * feed the same words in the same order into NgHasher, so NgTableHash mirrors NgDivisionValuesHash
 * and ends in NgAreaValuesHash. Text takes the path TableValues, ReadValue, then PutText or
 * PutNumber, so layout and comments around a well-formed value do not count. AppendNgRecordLine
 * and ReadNgRecord likewise have to agree on the number of fields and the hex form.
 */
#include "areas/ng_record.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <utility>

#include "common/text.h"

namespace tarnvex {
namespace {

// Record files keep the hashes these constants lead to. Changing one of them, a rotation or the
// order of the words makes every line already written fail to match.
constexpr std::uint64_t kMultiplyA = 0x9e3779b97f4a7c15ULL;
constexpr std::uint64_t kMultiplyB = 0xc2b2ae3d27d4eb4fULL;

// `bits` has to be 1 to 63: with 0 the right shift would be by 64, which is undefined.
constexpr std::uint64_t RotateLeft(std::uint64_t value, int bits) {
    return (value << bits) | (value >> (64 - bits));
}

// The closing mix of MurmurHash3. Each step can be undone, so different inputs keep different
// results, while a change in one bit spreads over the whole word.
constexpr std::uint64_t Mix(std::uint64_t value) {
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccdULL;
    value ^= value >> 33;
    value *= 0xc4ceb9fe1a85ec53ULL;
    value ^= value >> 33;
    return value;
}

// Little-endian whatever the machine, so that a record reads the same on every system.
std::uint64_t LoadWord(const char* bytes, std::size_t count) {
    // `count` is at most 8, or the shift would pass the word's width. Bytes beyond it stay zero:
    // "ab" gives 0x6261.
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < count; ++i)
        word |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    return word;
}

}  // namespace

std::string NgRecordPath(std::string_view areaFile) {
    std::string path(areaFile);
    path += kNgRecordSuffix;
    return path;
}

// The two halves take in the same word differently, one by xor and one by addition, with their own
// rotation and factor. The result depends on the order of the words.
void NgHasher::Word(std::uint64_t word) {
    a_ = RotateLeft(a_ ^ word, 29) * kMultiplyA;
    b_ = RotateLeft(b_ + word, 41) * kMultiplyB;
}

void NgHasher::Text(std::string_view text) {
    // The length goes first, so that neighbouring texts cannot run together ("ab","c" against
    // "a","bc") and the zero padding of the last word cannot be taken for text. Eleven bytes give
    // three words: 11, the first eight bytes, the last three.
    Word(text.size());
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8)
        Word(LoadWord(text.data() + at, 8));
    if (at < text.size()) Word(LoadWord(text.data() + at, text.size() - at));
}

void NgHasher::Number(std::int64_t number) {
    Word(static_cast<std::uint64_t>(number));
}

void NgHasher::Hash(const NgHash& hash) {
    Word(hash.high);
    Word(hash.low);
}

// Leaves the state as it is. Each result word draws on both halves.
NgHash NgHasher::Finish() const {
    return NgHash{Mix(a_ ^ RotateLeft(b_, 17)), Mix(b_ + a_)};
}

// Takes the two parts already finished, so a caller can use one `tablePart` again for several
// areas. The leading 'A' keeps areas apart from divisions, which start with 'D'.
NgHash NgAreaValuesHash(const NgHash& areaPart, const NgHash& tablePart, std::string_view name) {
    NgHasher hasher;
    hasher.Word('A');
    hasher.Hash(areaPart);
    hasher.Hash(tablePart);
    hasher.Text(name);
    return hasher.Finish();
}

// The order of fields is the one in NgTableHash's division branch; change both together. The key
// goes through NgKeyText, so its ASCII case makes no difference.
NgHash NgDivisionValuesHash(std::string_view name, std::string_view key,
                            std::string_view description, std::string_view acs,
                            std::string_view displayFile, std::int64_t level) {
    NgHasher hasher;
    hasher.Word('D');
    hasher.Text(name);
    hasher.Text(NgKeyText(key));
    hasher.Text(description);
    hasher.Text(acs);
    hasher.Text(displayFile);
    hasher.Number(level);
    return hasher.Finish();
}

// Works on its own copy: upper-cased and sorted, so neither case nor order counts, but a word
// given twice does. The number of words goes first.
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

std::string NgKeyText(std::string_view key) {
    return UpperCased(key);
}

namespace {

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
// Other stands for no key and has to stay last, since its value is the number of keys.
constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Other);

// Indexed by Key: a name has to stand at its enumerator's place, because KeyOf turns the index
// straight into the Key.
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

// Takes an optional sign and 1 to 18 digits, which always fit 64 bits. "+5" gives 5; an empty
// text, a lone sign or "1_000" gives nothing.
std::optional<std::int64_t> IntegerOf(std::string_view text) {
    std::size_t at = 0;
    // True for '+' as well: it only says that a sign is to be skipped. The sign itself is applied
    // at the return.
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

// `at` has to be inside the line, as TableValues makes sure. A form counts only if nothing but
// blanks or a comment follows it; otherwise the value becomes Raw.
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
            // An array that is not closed on this line ends here too, and becomes Raw.
            if (i == line.size() || line[i] != '"') break;
            std::string& word = value.words.emplace_back();
            i = ReadPlainString(line, i, &word);
            if (i == std::string_view::npos) break;
            i = SkipBlanks(line, i);
            // A comma before the closing bracket is accepted.
            if (i < line.size() && line[i] == ',') i = SkipBlanks(line, i + 1);
        }
    } else {
        std::size_t end = at;
        while (end < line.size() && !IsBlank(line[end]) && line[end] != '#')
            ++end;
        // For `5 x` the number is read as 5, but `x` is left over, so the value becomes Raw with
        // the text "5 x".
        if (const std::optional<std::int64_t> number = IntegerOf(line.substr(at, end - at));
            number && rest(end)) {
            value.form = Value::Form::Integer;
            value.number = *number;
            return value;
        }
    }
    // Another form: compared as it stands.
    value = Value();
    // The fresh Value has dropped words read before the failure, so NgTableIsEcho sees none from a
    // broken array. The text runs to the end of the line, a comment included.
    value.form = Value::Form::Raw;
    value.text = line.substr(at);
    while (!value.text.empty() && IsBlank(value.text.back()))
        value.text.pop_back();
    return value;
}

void PutText(NgHasher& hasher, const Value& value) {
    switch (value.form) {
        case Value::Form::Missing:
            // A missing key hashes like an empty string, so leaving the key out or writing it
            // empty makes no difference.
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
    // Missing counts as 0, matching a caller that passes 0. Any other form adds a text after the
    // -1 and so differs from a real -1.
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
        // Moved on before any `continue` below, or a skipped line would be read forever. Without a
        // further newline it becomes npos and this line is the last.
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
        // A dotted key such as `a.b` stops at the dot, finds no '=' and is passed over.
        if (key == Key::Other || i == line.size() || line[i] != '=') continue;
        i = SkipBlanks(line, i + 1);
        if (i == line.size()) continue;
        // When a key stands twice, the later value replaces the earlier one.
        values[static_cast<std::size_t>(key)] = ReadValue(line, i);
    }
    return values;
}

}  // namespace

NgHash NgTableHash(std::string_view text, NgTableKind kind) {
    std::array<Value, kKeys> values = TableValues(text);
    // Gives a reference, because the division key, the division and the name are changed in place
    // before they are hashed.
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
    // Two hashers, one for each part NgAreaValuesHash expects; whoever computes those parts from
    // values has to feed these fields in this order.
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
    // Only an array gets the treatment that ignores order and case; a single string is hashed as
    // text.
    if (style.form == Value::Form::Strings) {
        table.Hash(NgStyleHash(style.words));
    } else {
        PutText(table, style);
    }
    Value& name = value(Key::Name);
    if (name.form != Value::Form::String && name.form != Value::Form::Missing) {
        // The name goes on as bare text, without its form. The NUL in front keeps an unquoted abc
        // from hashing like "abc".
        name.text.insert(0, 1, '\0');
    }
    return NgAreaValuesHash(area.Finish(), table.Finish(), name.text);
}

bool NgTableIsEcho(std::string_view text) {
    const std::array<Value, kKeys> values = TableValues(text);
    const Value& style = values[static_cast<std::size_t>(Key::Style)];
    // Only a style read as an array has words, so a missing style or a single string gives false.
    return std::any_of(style.words.begin(), style.words.end(), [](const std::string& word) {
        return EqualsNoCase(word, "Echo") || EqualsNoCase(word, "EchoMail");
    });
}

namespace {

constexpr std::string_view kRecordHead =
    "# TARNVEX: the tables it wrote into the area file beside, each by a hash of its values\n";

// Two digits per byte value, starting at twice the byte: 0xaf has 'a' at 350 and 'f' at 351.
constexpr std::array<char, 512> kHexPairs = [] {
    constexpr char kDigits[] = "0123456789abcdef";
    std::array<char, 512> pairs{};
    for (std::size_t byte = 0; byte < 256; ++byte) {
        pairs[2 * byte] = kDigits[byte >> 4];
        pairs[2 * byte + 1] = kDigits[byte & 15];
    }
    return pairs;
}();

void AppendHex(std::string& out, std::uint64_t word) {
    char digits[16];
    // Filled from the back, lowest byte last, so the highest digit comes first and leading zeros
    // stay. HexWord needs all 16.
    for (int i = 7; i >= 0; --i) {
        const std::size_t byte = word & 0xff;
        digits[2 * i] = kHexPairs[2 * byte];
        digits[2 * i + 1] = kHexPairs[2 * byte + 1];
        word >>= 8;
    }
    out.append(digits, sizeof digits);
}

// Reads exactly what AppendHex writes: 16 lower-case digits. Upper case or another length gives
// nothing.
std::optional<std::uint64_t> HexWord(std::string_view text) {
    if (text.size() != 16) return std::nullopt;
    std::uint64_t word = 0;
    for (const char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        if (digit < 0) return std::nullopt;
        word = word << 4 | static_cast<std::uint64_t>(digit);
    }
    return word;
}

}  // namespace

void AppendNgRecordHead(std::string& out) {
    out += kRecordHead;
}

// A division line has three fields and leaves `tag` out; an area line has four. Nothing is
// escaped, so neither name may hold a tab or a line end.
void AppendNgRecordLine(std::string& out, NgTableKind kind, std::string_view division,
                        std::string_view tag, const NgHash& hash) {
    out += kind == NgTableKind::Division ? "D\t" : "A\t";
    out += division;
    out += '\t';
    if (kind != NgTableKind::Division) {
        out += tag;
        out += '\t';
    }
    AppendHex(out, hash.high);
    AppendHex(out, hash.low);
    out += '\n';
}

// Lines that do not fit are passed over without a report, among them the head, which has no tab
// and so is one field.
std::vector<NgRecordLine> ReadNgRecord(std::string_view text) {
    std::vector<NgRecordLine> lines;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        // Includes the newline, so `whole` keeps its line end; the last line may lack one.
        end = end == std::string_view::npos ? text.size() : end + 1;
        const std::string_view whole = text.substr(at, end - at);
        at = end;
        std::string_view line = whole;
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.remove_suffix(1);
        std::vector<std::string_view> fields;
        for (std::size_t from = 0;;) {
            const std::size_t tab = line.find('\t', from);
            fields.push_back(line.substr(from, tab == std::string_view::npos ? tab : tab - from));
            if (tab == std::string_view::npos) break;
            from = tab + 1;
        }
        NgRecordLine record;
        record.text = whole;
        if (fields.size() == 3 && fields[0] == "D") {
            record.kind = NgTableKind::Division;
        } else if (fields.size() == 4 && fields[0] == "A") {
            record.tag = fields[2];
        } else {
            continue;
        }
        record.division = fields[1];
        const std::string_view hex = fields.back();
        const std::optional<std::uint64_t> high = HexWord(hex.substr(0, 16));
        // The length is checked before the second half is cut off, since substr throws when it
        // starts past the end.
        const std::optional<std::uint64_t> low =
            hex.size() == 32 ? HexWord(hex.substr(16)) : std::nullopt;
        if (!high || !low) continue;
        record.hash = NgHash{*high, *low};
        lines.push_back(record);
    }
    return lines;
}

}  // namespace tarnvex
