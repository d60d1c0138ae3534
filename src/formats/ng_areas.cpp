#include "formats/ng_areas.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "common/text.h"

namespace tarnvex {

namespace {

bool IsCommentLine(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    return first != std::string_view::npos && line[first] == '#';
}

// Where the last line of `text` before `end` and after `from` that is neither blank nor a
// comment ends, its line end included.
std::size_t BodyEnd(std::string_view text, std::size_t from, std::size_t end) {
    while (end > from) {
        std::size_t start = end;
        if (text[start - 1] == '\n') --start;
        while (start > from && text[start - 1] != '\n')
            --start;
        const std::string_view line = text.substr(start, end - start);
        if (line.find_first_not_of(" \t\r\n") != std::string_view::npos && !IsCommentLine(line))
            return end;
        end = start;
    }
    return from;
}

// Each part ends where the next begins, the last at the end of the file; the head is what
// comes before the first.
void CloseParts(NgAreas& areas, std::string_view text) {
    for (std::size_t i = 0; i < areas.tables.size(); ++i) {
        NgTable& table = areas.tables[i];
        table.end = i + 1 < areas.tables.size() ? areas.tables[i + 1].begin : text.size();
        table.bodyEnd = BodyEnd(text, table.header, table.end);
    }
    areas.headEnd = areas.tables.empty() ? text.size() : areas.tables.front().begin;
}

NgTableKind KindOf(const TomlTable& table) {
    if (table.arrayElement && table.name == "area") return NgTableKind::Area;
    if (table.arrayElement && table.name == "division") return NgTableKind::Division;
    return NgTableKind::Other;
}

class LineIndex {
  public:
    explicit LineIndex(std::string_view text) : text_(text) {
        starts_.push_back(0);
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') starts_.push_back(i + 1);
        }
        continued_.assign(starts_.size() + 1, false);
    }

    void MarkContinued(std::int64_t first, std::int64_t last) {
        for (std::int64_t line = first; line <= last && line <= Count(); ++line) {
            continued_[static_cast<std::size_t>(line)] = true;
        }
    }

    std::int64_t Count() const { return static_cast<std::int64_t>(starts_.size()); }
    std::size_t Start(std::int64_t line) const {
        return starts_[static_cast<std::size_t>(line - 1)];
    }

    // A comment line of the file's own, not a line inside a value that spans lines.
    bool IsComment(std::int64_t line) const {
        if (continued_[static_cast<std::size_t>(line)]) return false;
        const std::size_t end = line < Count() ? Start(line + 1) : text_.size();
        return IsCommentLine(text_.substr(Start(line), end - Start(line)));
    }

  private:
    std::string_view text_;
    std::vector<std::size_t> starts_;
    std::vector<bool> continued_;  // by line number
};

void TakeKeys(const TomlTable& table, NgTable& part, std::list<std::string>& texts,
              std::vector<Warning>& warnings) {
    const auto take = [&](std::string_view key, std::string_view& into) {
        std::optional<std::string> value = TakeString(table, key, warnings);
        into = {};
        if (value && !value->empty()) into = texts.emplace_back(std::move(*value));
    };
    if (part.kind == NgTableKind::Division) {
        take("key", part.key);
        take("name", part.name);
    } else if (part.kind == NgTableKind::Area) {
        take("name", part.name);
        take("tag", part.tag);
        take("division", part.division);
    }
}

// A value NG's reader takes from its key's line alone: at its line, what NG makes of it.
Warning OffLineWarning(const TomlOffLine& value) {
    Message message = Message::NgValueSpansLines;
    switch (value.form) {
        case TomlLineForm::SpansLines:
            break;
        case TomlLineForm::MultiLineString:
            message = Message::NgMultiLineString;
            break;
        case TomlLineForm::InlineTable:
            message = Message::NgInlineTable;
            break;
    }
    return Warning::SaidAtLine(WarningKind::NgLineUnread, message, {}, {}, value.line);
}

}  // namespace

NgAreas ReadNgAreasByToml(std::string_view text) {
    NgAreas areas;
    areas.headEnd = text.size();
    TomlRead read = ReadToml(text);
    areas.failure = std::move(read.failure);
    if (areas.failure && areas.failure->problem == TomlProblem::Syntax) return areas;

    LineIndex lines(text);
    for (const auto& [first, last] : read.document.continuedLines)
        lines.MarkContinued(first, last);
    for (const TomlTable& table : read.document.tables) {
        if (table.name.empty() || table.nested) continue;  // the root, or part of the table above
        const NgTableKind kind = KindOf(table);
        if (!table.headed) {
            if (kind != NgTableKind::Other && !areas.failure) {
                areas.failure = TomlFailure{TomlProblem::InlineTable, table.line, {}};
            }
            continue;
        }
        // An implied table begins on the header of the table that implies it, `[a.b]`.
        if (!areas.tables.empty() && areas.tables.back().line == table.line) continue;
        NgTable part;
        part.kind = kind;
        part.line = table.line;
        std::int64_t first = table.line;
        while (first > 1 && lines.IsComment(first - 1))
            --first;
        part.begin = lines.Start(first);
        part.header = lines.Start(table.line);
        TakeKeys(table, part, areas.texts, areas.warnings);
        areas.tables.push_back(part);
    }
    for (const TomlOffLine& value : read.document.offLine) {
        // A division or area as an inline table is a failure of its own.
        if (value.form == TomlLineForm::InlineTable && areas.failure &&
            areas.failure->problem == TomlProblem::InlineTable && areas.failure->line == value.line)
            continue;
        areas.warnings.push_back(OffLineWarning(value));
    }
    std::stable_sort(areas.warnings.begin(), areas.warnings.end(),
                     [](const Warning& a, const Warning& b) { return a.line < b.line; });
    CloseParts(areas, text);
    return areas;
}

namespace {

constexpr std::size_t kNotPlain = std::string_view::npos;

// What TOML allows in a string or a comment only escaped: the control characters but the tab.
constexpr bool IsControl(char c) {
    return IsControlByte(c) && c != '\t';
}

constexpr bool IsBareKeyCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
}

// Most bytes of the file are of keys and strings: looked up, not compared range by range.
struct ByteClasses {
    std::array<bool, 256> bareKey{};
    std::array<bool, 256> inString{};  // stands for itself inside a basic string
};

constexpr ByteClasses MakeByteClasses() {
    ByteClasses classes;
    for (std::size_t byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        classes.bareKey[byte] = IsBareKeyCharacter(c);
        classes.inString[byte] = !IsControl(c) && c != '"' && c != '\\';
    }
    return classes;
}

constexpr ByteClasses kByteClasses = MakeByteClasses();

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::size_t SkipBlanks(std::string_view line, std::size_t at) {
    while (at < line.size() && IsBlank(line[at]))
        ++at;
    return at;
}

// Where the next line begins when nothing but blanks and perhaps a comment follow `at` on its
// line; kNotPlain where something else does.
std::size_t LineEnd(std::string_view text, std::size_t at) {
    at = SkipBlanks(text, at);
    if (at < text.size() && text[at] == '#') {
        ++at;
        while (at < text.size() && !IsControl(text[at]))
            ++at;
    }
    if (at == text.size()) return at;
    if (text[at] == '\n') return at + 1;
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') return at + 2;
    return kNotPlain;
}

std::size_t PlainString(std::string_view line, std::size_t at, std::string* value) {
    std::size_t i = at + 1;
    for (;;) {
        const std::size_t run = i;
        while (i < line.size() && kByteClasses.inString[static_cast<unsigned char>(line[i])])
            ++i;
        if (value != nullptr) value->append(line, run, i - run);
        if (i == line.size()) return kNotPlain;
        char c = line[i];
        if (c == '"') return i + 1;
        if (c != '\\' || ++i == line.size()) return kNotPlain;
        switch (line[i]) {
            case '\\':
            case '"':
                c = line[i];
                break;
            case 'n':
                c = '\n';
                break;
            case 'r':
                c = '\r';
                break;
            case 't':
                c = '\t';
                break;
            case 'u': {
                // Beyond ASCII a \u escape is where the library and NG may differ.
                if (line.size() - i <= 4) return kNotPlain;
                int code = 0;
                for (std::size_t k = 1; k <= 4; ++k) {
                    const int digit = HexDigit(line[i + k]);
                    if (digit < 0) return kNotPlain;
                    code = code * 16 + digit;
                }
                if (code >= 0x80) return kNotPlain;
                c = static_cast<char>(code);
                i += 4;
                break;
            }
            default:
                return kNotPlain;
        }
        if (value != nullptr) *value += c;
        ++i;
    }
}

// The value that begins at `at`: where it ends, and whether it is a string (its value into
// `value` where one is wanted).
std::size_t PlainValue(std::string_view line, std::size_t at, std::string* value, bool& isString) {
    isString = line[at] == '"';
    if (isString) return PlainString(line, at, value);
    if (line[at] == '[') {
        std::size_t i = SkipBlanks(line, at + 1);
        if (i < line.size() && line[i] == ']') return i + 1;
        for (;;) {
            if (i == line.size() || line[i] != '"') return kNotPlain;
            i = PlainString(line, i, nullptr);
            if (i == kNotPlain) return kNotPlain;
            i = SkipBlanks(line, i);
            if (i == line.size()) return kNotPlain;
            if (line[i] == ']') return i + 1;
            if (line[i] != ',') return kNotPlain;
            i = SkipBlanks(line, i + 1);
        }
    }
    for (const std::string_view word : {std::string_view("true"), std::string_view("false")}) {
        if (line.substr(at, word.size()) == word) return at + word.size();
    }
    std::size_t i = at;
    if (line[i] == '-') ++i;
    const std::size_t digits = i;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9')
        ++i;
    // No leading zero, and within 64 bits.
    if (i == digits || i - digits > 18 || (line[digits] == '0' && i - digits > 1)) return kNotPlain;
    return i;
}

// The keys of NG's tables, in the order its editor and this program write them.
constexpr std::string_view kNgKeys[] = {
    "name",  "description", "acs",        "menu",        "division",     "tag",
    "path",  "owner",       "origin",     "attach_path", "barricade",    "color_support",
    "style", "renum_max",   "renum_days", "key",         "display_file", "level",
};
constexpr std::size_t kNameKey = 0;
constexpr std::size_t kDivisionKey = 4;
constexpr std::size_t kTagKey = 5;
constexpr std::size_t kKeyKey = 15;
constexpr std::size_t kNgKeyCount = std::size(kNgKeys);

// The keys of one table so far: NG's by bit, any others by name.
class TableKeys {
  public:
    void Clear() {
        known_ = 0;
        next_ = 0;
        others_.clear();
    }

    // The key NG's editor writes next; empty after its last.
    std::string_view Expected() const {
        return next_ < kNgKeyCount ? kNgKeys[next_] : std::string_view();
    }

    // The key's place among NG's keys, or kNgKeyCount for another; false for a key given before.
    // `expected`: the key is Expected().
    bool Add(std::string_view key, bool expected, std::size_t& index) {
        index = expected ? next_ : Find(key);
        if (index < kNgKeyCount) {
            const std::uint32_t bit = std::uint32_t{1} << index;
            if ((known_ & bit) != 0) return false;
            known_ |= bit;
            next_ = index + 1;
            return true;
        }
        for (const std::string_view other : others_) {
            if (other == key) return false;
        }
        others_.push_back(key);
        return true;
    }

  private:
    static std::size_t Find(std::string_view key) {
        std::size_t index = 0;
        while (index < kNgKeyCount && kNgKeys[index] != key)
            ++index;
        return index;
    }

    std::uint32_t known_ = 0;
    std::size_t next_ = 0;  // NG's key that most likely comes next
    std::vector<std::string_view> others_;
};

// The string a part keeps of the key at `index` in a table of `kind`, or null.
std::string_view* WantedValue(NgTable& table, std::size_t index) {
    if (table.kind == NgTableKind::Area) {
        if (index == kNameKey) return &table.name;
        if (index == kTagKey) return &table.tag;
        if (index == kDivisionKey) return &table.division;
    } else if (index == kKeyKey) {
        return &table.key;
    } else if (index == kNameKey) {
        return &table.name;
    }
    return nullptr;
}

}  // namespace

std::size_t ReadPlainString(std::string_view line, std::size_t at, std::string* value) {
    return PlainString(line, at, value);
}

std::string_view PlainStringValue(std::string_view line, std::size_t at, std::size_t end,
                                  std::list<std::string>& texts) {
    const std::string_view bytes = line.substr(at + 1, end - at - 2);
    if (bytes.find('\\') == std::string_view::npos) return bytes;
    std::string& value = texts.emplace_back();
    PlainString(line, at, &value);
    return value;
}

std::optional<NgAreas> ReadPlainNgAreas(std::string_view text) {
    NgAreas areas;
    TableKeys keys;
    std::size_t commentsFrom = kNotPlain;  // the first of the comment lines right above
    std::int64_t lineNumber = 0;
    // Each line is read from its start to the start of the next one: a line that ends otherwise
    // than its form says is not plain.
    for (std::size_t at = 0; at < text.size();) {
        ++lineNumber;
        const std::size_t first = SkipBlanks(text, at);
        const char c = first < text.size() ? text[first] : '\n';
        std::size_t next = kNotPlain;
        if (c == '#') {
            next = LineEnd(text, first);
            if (commentsFrom == kNotPlain) commentsFrom = at;
        } else if (c == '[') {
            NgTableKind kind = NgTableKind::Area;
            std::size_t headerEnd = first + 8;
            if (text.substr(first, 8) == "[[area]]") {
            } else if (text.substr(first, 12) == "[[division]]") {
                kind = NgTableKind::Division;
                headerEnd = first + 12;
            } else {
                return std::nullopt;
            }
            next = LineEnd(text, headerEnd);
            NgTable& table = areas.tables.emplace_back();
            table.kind = kind;
            table.line = lineNumber;
            table.begin = commentsFrom == kNotPlain ? at : commentsFrom;
            table.header = at;
            commentsFrom = kNotPlain;
            keys.Clear();
        } else if (kByteClasses.bareKey[static_cast<unsigned char>(c)]) {
            commentsFrom = kNotPlain;
            if (areas.tables.empty()) return std::nullopt;  // the file's own keys
            // Most lines hold the key NG's order has next: compared as it is read.
            const std::string_view expected = keys.Expected();
            const bool isExpected =
                !expected.empty() && text.compare(first, expected.size(), expected) == 0;
            std::size_t i = isExpected ? first + expected.size() : first;
            while (i < text.size() && kByteClasses.bareKey[static_cast<unsigned char>(text[i])])
                ++i;
            const std::string_view key = text.substr(first, i - first);
            if (i + 2 < text.size() && text[i] == ' ' && text[i + 1] == '=' && text[i + 2] == ' ') {
                i += 3;
            } else {
                i = SkipBlanks(text, i);
                if (i == text.size() || text[i] != '=') return std::nullopt;
                i = SkipBlanks(text, i + 1);
            }
            std::size_t index = kNgKeyCount;
            if (i == text.size() ||
                !keys.Add(key, isExpected && key.size() == expected.size(), index))
                return std::nullopt;
            NgTable& table = areas.tables.back();
            std::string_view* wanted = index < kNgKeyCount ? WantedValue(table, index) : nullptr;
            bool isString = false;
            const std::size_t valueEnd = PlainValue(text, i, nullptr, isString);
            if (valueEnd == kNotPlain) return std::nullopt;
            next = LineEnd(text, valueEnd);
            if (wanted != nullptr && isString) {
                *wanted = PlainStringValue(text, i, valueEnd, areas.texts);
            } else if (wanted != nullptr) {
                *wanted = {};
                areas.warnings.push_back(NotTextWarning(key, lineNumber));
            }
        } else {
            commentsFrom = kNotPlain;
            next = LineEnd(text, first);  // a blank line, or not plain
        }
        if (next == kNotPlain) return std::nullopt;
        at = next;
    }
    CloseParts(areas, text);
    return areas;
}

NgAreas ReadNgAreas(std::string_view text) {
    std::optional<NgAreas> plain = ReadPlainNgAreas(text);
    return plain ? std::move(*plain) : ReadNgAreasByToml(text);
}

bool SameDivisionKey(std::string_view a, std::string_view b) {
    return EqualsNoCase(a, b);
}

}  // namespace tarnvex
