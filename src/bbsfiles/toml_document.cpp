/*
 * Parses TOML text with the library and flattens its tree into a list of tables with plain fields.
 * ReadToml first turns each byte of 128 and above into a placeholder character, parses that copy,
 * and lets Flattener walk the tree against the file's own bytes; strings, keys and error texts are
 * turned back on the way out. Root has to finish the walk before it sorts, because the tree does
 * not follow the file's order. The Take and Need functions then read single fields and collect
 * warnings instead of failing.
 */
#include "bbsfiles/toml_document.h"

#include <algorithm>

#include "common/text.h"

#if __has_include(<toml++/toml.hpp>)
#include <toml++/toml.hpp>
#else
#include <toml++/toml.h>
#endif

namespace tarnvex {

namespace {

// A code-page byte goes through the parser as one private-use character, U+E000 plus the byte,
// so that it stays one column wide and comes back as the byte it was.
constexpr unsigned char kPrivateUseLead = 0xEE;

// Each byte from 0x80 up becomes the three UTF-8 bytes of its placeholder. Byte 0x84: 0x84 >> 6 is
// 2 and 0x84 & 0x3F is 4, which gives EE 82 84, the character U+E084. RestoreCodePageBytes must
// undo exactly this, so the two change together.
std::string MapCodePageBytes(std::string_view text) {
    std::string mapped;
    // Only an estimate: each mapped byte adds two, and the string grows when there are many.
    mapped.reserve(text.size() + text.size() / 8);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            mapped += c;
            continue;
        }
        mapped += static_cast<char>(kPrivateUseLead);
        mapped += static_cast<char>(0x80 | (byte >> 6));
        mapped += static_cast<char>(0x80 | (byte & 0x3F));
    }
    return mapped;
}

// The way back: from EE 82 84 the low two bits of 0x82 give 0x80 and the low six of 0x84 give 4,
// together 0x84 again.
std::string RestoreCodePageBytes(std::string_view text) {
    std::string restored;
    restored.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead == kPrivateUseLead && i + 2 < text.size()) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            // A mapped byte is at least 0x80, so its top two bits are 2 or 3 and the second byte
            // is one of these two. Other characters that begin with 0xEE, which an escape can
            // produce, are copied unchanged.
            if (second == 0x82 || second == 0x83) {
                const auto third = static_cast<unsigned char>(text[i + 2]);
                restored += static_cast<char>(((second & 0x03) << 6) | (third & 0x3F));
                i += 2;
                continue;
            }
        }
        restored += text[i];
    }
    return restored;
}

// The parser's words for a syntax error as a sysop reads them: what it parsed and what it
// expected, and what it found in words where that is a line end, the file's end or a byte no
// console shows.
std::string ErrorInWords(std::string_view description) {
    constexpr std::string_view kLead = "Error while parsing ";
    if (description.substr(0, kLead.size()) == kLead) description.remove_prefix(kLead.size());
    std::string words;
    constexpr std::string_view kSaw = "saw '";
    for (std::size_t at = 0; at < description.size();) {
        const std::size_t saw = description.find(kSaw, at);
        if (saw == std::string_view::npos) {
            words.append(description.substr(at));
            break;
        }
        words.append(description.substr(at, saw - at));
        const std::size_t from = saw + kSaw.size();
        const std::size_t close = description.find('\'', from);
        // Without a closing quote the rest of the text counts as found. Where the parser saw a
        // quote itself, as in "saw '''", `found` is empty and the third quote is copied with the
        // text behind it, so the message still reads "found '''".
        std::string_view found =
            description.substr(from, close == std::string_view::npos ? close : close - from);
        if (found.size() > 1 && found.back() == '\n') found.remove_suffix(1);
        at = close == std::string_view::npos ? description.size() : close + 1;
        // Zero unless exactly one byte was found, so the test for 0x80 and above below holds for a
        // single byte only. The description must have its code-page bytes restored before it comes
        // here, or such a byte would arrive as three.
        const auto byte = found.size() == 1 ? static_cast<unsigned char>(found[0]) : 0;
        if (found == "\\n" || found == "\n") {
            words += "found the end of the line";
        } else if (found == "\\r") {
            words += "found a CR without LF";
        } else if (byte >= 0x80 || (found.size() == 1 && IsControlByte(found[0]))) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            words += "found the byte 0x";
            words += kHex[byte >> 4];
            words += kHex[byte & 15];
        } else {
            words += "found '";
            words.append(found);
            words += '\'';
        }
    }
    const std::pair<std::string_view, std::string_view> kPlainer[] = {
        {"encountered end-of-file", "the file ends before it is complete"},
        {"unescaped control characters other than TAB (U+0009) are explicitly prohibited",
         "not closed on its line, or a control character in it"},
    };
    for (const auto& [said, plain] : kPlainer) {
        const std::size_t at = words.find(said);
        if (at != std::string::npos) words.replace(at, said.size(), plain);
    }
    return words;
}

// Walks the parsed tree once, on Root, and fills the TomlRead it was given. The text must be the
// file's own bytes, not the mapped copy, and both must outlive the object, which holds only a view
// and a reference.
class Flattener {
  public:
    Flattener(std::string_view text, TomlRead& read) : text_(text), read_(read) {
        // Entry n - 1 is the byte offset where line n starts: "a\nb" gives 0 and 2.
        lineStarts_.push_back(0);
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') lineStarts_.push_back(i + 1);
        }
    }

    void Root(const toml::table& root) {
        AddTable(root, "", false, false);
        auto& tables = read_.document.tables;
        // The root table was added first and stays in front, where readers look for it; the sort
        // therefore starts behind it. Being stable, it leaves tables on the same line in the order
        // they were visited.
        std::stable_sort(tables.begin() + 1, tables.end(),
                         [](const TomlTable& a, const TomlTable& b) { return a.line < b.line; });
        // One per line, by line: the library's tables do not keep the file's order.
        std::vector<TomlOffLine>& offLine = read_.document.offLine;
        const auto byLine = [](const TomlOffLine& a, const TomlOffLine& b) {
            return a.line < b.line;
        };
        std::stable_sort(offLine.begin(), offLine.end(), byLine);
        // `unique` keeps the first of several entries on a line, which after the stable sort is
        // the one noted first.
        offLine.erase(std::unique(offLine.begin(), offLine.end(),
                                  [](const TomlOffLine& a, const TomlOffLine& b) {
                                      return a.line == b.line;
                                  }),
                      offLine.end());
        // Set last and beside the complete document, so a caller can use the values and still
        // learn of the refusal.
        if (literalLine_) {
            read_.failure = TomlFailure{TomlProblem::LiteralString, *literalLine_, {}};
        }
    }

  private:
    // The byte where the parser saw something begin; columns count characters, and every
    // character of the parsed text stands for one byte of the file.
    char ByteAt(const toml::source_position& at) const {
        if (at.line < 1 || at.line > lineStarts_.size() || at.column < 1) return '\0';
        const std::size_t offset = lineStarts_[at.line - 1] + at.column - 1;
        return offset < text_.size() ? text_[offset] : '\0';
    }

    // Works for keys and strings alike, `'''` included, as only the opening quote is looked at.
    // The smallest line is kept because the tree is not visited in file order.
    void NoteLiteral(const toml::source_region& region) {
        if (ByteAt(region.begin) != '\'') return;
        const auto line = static_cast<std::int64_t>(region.begin.line);
        if (!literalLine_ || line < *literalLine_) literalLine_ = line;
    }

    void NoteSpan(const toml::source_region& region) {
        if (region.end.line > region.begin.line) {
            read_.document.continuedLines.emplace_back(region.begin.line + 1, region.end.line);
        }
    }

    void NoteOffLine(TomlLineForm form, const toml::source_region& region) {
        read_.document.offLine.push_back(
            TomlOffLine{form, static_cast<std::int64_t>(region.begin.line)});
    }

    // What of a value NG's reader, which takes it from its key's line, cannot read: the value
    // itself where it is an inline table, a multi-line string or spans lines, else nothing.
    bool NoteLineForm(const toml::node& node) {
        const toml::source_region& region = node.source();
        // The order of the tests decides the form: a `"""` string over three lines is a
        // MultiLineString, and SpansLines is left for values such as an array over several lines.
        if (const toml::table* table = node.as_table(); table != nullptr && table->is_inline()) {
            NoteOffLine(TomlLineForm::InlineTable, region);
        } else if (node.is_string() && ByteAt(region.begin) == '"' &&
                   ByteAt(Next(region.begin, 1)) == '"' && ByteAt(Next(region.begin, 2)) == '"') {
            NoteOffLine(TomlLineForm::MultiLineString, region);
        } else if (region.end.line > region.begin.line) {
            NoteOffLine(TomlLineForm::SpansLines, region);
        } else {
            return false;
        }
        return true;
    }

    // Takes the position by value and moves only the column. Looking two columns on stays right
    // for an empty `""` at the end of a line: the third byte is then the newline, no quote.
    static toml::source_position Next(toml::source_position at, std::uint32_t columns) {
        at.column += columns;
        return at;
    }

    // Adds one table and, by recursion, the tables below it. `name` is the top-level key and is
    // handed down unchanged: `x` in `[area.x]` below an `[[area]]` is entered as "area" with
    // `nested` set and `arrayElement` not set.
    void AddTable(const toml::table& table, const std::string& name, bool element, bool nested) {
        TomlTable entry;
        entry.name = name;
        entry.arrayElement = element;
        entry.nested = nested;
        entry.line = static_cast<std::int64_t>(table.source().begin.line);
        // The empty name rules out the root, since the first byte of the file may be a `[` as
        // well.
        entry.headed = !name.empty() && !table.is_inline() && ByteAt(table.source().begin) == '[';
        if (table.is_inline()) {
            NoteSpan(table.source());
            // An element of an inline array is said with its array.
            if (!element) NoteOffLine(TomlLineForm::InlineTable, table.source());
        }
        // The position is kept, not a reference: the recursion below appends to the same vector
        // and may move its elements.
        const std::size_t index = read_.document.tables.size();
        read_.document.tables.push_back(std::move(entry));

        for (auto&& [key, value] : table) {
            NoteLiteral(key.source());
            std::string keyText = RestoreCodePageBytes(key.str());
            // Only at the root does the key itself become the name; further down the name that was
            // passed in stays.
            const std::string below = name.empty() ? keyText : name;
            const bool deeper = !name.empty();
            if (const toml::table* sub = value.as_table()) {
                AddTable(*sub, below, false, deeper);
                continue;
            }
            const toml::array* array = value.as_array();
            // An empty array, or one that mixes tables with other values, does not enter here and
            // becomes a field of type Other.
            if (array != nullptr && !array->empty() && array->is_array_of_tables()) {
                // Only an inline array spans lines that are not headers; `[[name]]` tables do not.
                if (array->front().as_table()->is_inline()) {
                    NoteSpan(array->source());
                    NoteOffLine(TomlLineForm::InlineTable, array->source());
                }
                for (auto&& element : *array)
                    AddTable(*element.as_table(), below, true, deeper);
                continue;
            }
            TomlField field;
            field.key = std::move(keyText);
            field.line = static_cast<std::int64_t>(value.source().begin.line);
            // Booleans, floats, dates and arrays keep the type Other, so the key is known to exist
            // but TakeString and TakeNumber reject it with a warning.
            if (const auto* string = value.as_string()) {
                field.type = TomlType::String;
                field.text = RestoreCodePageBytes(string->get());
            } else if (const auto* integer = value.as_integer()) {
                field.type = TomlType::Integer;
                field.number = integer->get();
            }
            Scan(value);
            read_.document.tables[index].fields.push_back(std::move(field));
        }
    }

    // What lies inside a value that is no table of its own: its strings, keys and lines.
    void Scan(const toml::node& node, bool formNoted = false) {
        NoteSpan(node.source());
        // Of a value NG cannot read, its first form is what it stumbles on.
        if (!formNoted) formNoted = NoteLineForm(node);
        if (node.is_string()) NoteLiteral(node.source());
        if (const toml::array* array = node.as_array()) {
            for (auto&& element : *array)
                Scan(element, formNoted);
        } else if (const toml::table* table = node.as_table()) {
            for (auto&& [key, value] : *table) {
                NoteLiteral(key.source());
                Scan(value, formNoted);
            }
        }
    }

    // The file's bytes as they were passed in, so that line and column lead to the real byte.
    std::string_view text_;
    TomlRead& read_;
    std::vector<std::size_t> lineStarts_;
    // The first line with a literal string or key met so far; nothing when there is none.
    std::optional<std::int64_t> literalLine_;
};

}  // namespace

TomlRead ReadToml(std::string_view text) {
    TomlRead read;
    const std::string mapped = MapCodePageBytes(text);
    toml::parse_result parsed = toml::parse(mapped);
    // The library hands a syntax error back in the result, not as an exception. The document then
    // has no tables, not even the root, so a caller must test for that before it takes the first
    // one, as ReadNgSystem does.
    if (!parsed) {
        const toml::parse_error& error = parsed.error();
        read.failure =
            TomlFailure{TomlProblem::Syntax, static_cast<std::int64_t>(error.source().begin.line),
                        ErrorInWords(RestoreCodePageBytes(error.description()))};
        return read;
    }
    // Gets `text`, not `mapped`: each mapped byte is one column but three bytes, so offsets into
    // the copy would be wrong.
    Flattener(text, read).Root(parsed.table());
    return read;
}

Warning NotTextWarning(std::string_view key, std::int64_t line) {
    return Warning::SaidAtLine(WarningKind::NgValueUnread, Message::TomlNotText, {std::string(key)},
                               key, line);
}

// The pointer leads into `table.fields` and is good only while those stay unchanged. A key whose
// value is a table is no field, so it gives null here and counts as missing.
const TomlField* FindField(const TomlTable& table, std::string_view key) {
    for (const TomlField& field : table.fields) {
        if (field.key == key) return &field;
    }
    return nullptr;
}

std::optional<std::string> TakeString(const TomlTable& table, std::string_view key,
                                      std::vector<Warning>& warnings) {
    const TomlField* field = FindField(table, key);
    if (field == nullptr) return std::nullopt;
    // An empty string is a value too and is returned as such, unlike a missing key.
    if (field->type == TomlType::String) return field->text;
    warnings.push_back(NotTextWarning(key, field->line));
    return std::nullopt;
}

std::optional<std::int64_t> TakeNumber(const TomlTable& table, std::string_view key,
                                       std::int64_t low, std::int64_t high,
                                       std::vector<Warning>& warnings) {
    const TomlField* field = FindField(table, key);
    if (field == nullptr) return std::nullopt;
    // Both bounds belong to the range: with 0 and 65535, the number 65535 is taken and 65536 gets
    // the same warning as a value that is no integer.
    if (field->type == TomlType::Integer && field->number >= low && field->number <= high) {
        return field->number;
    }
    const std::string lowText = std::to_string(low);
    const std::string highText = std::to_string(high);
    warnings.push_back(Warning::SaidAtLine(WarningKind::NgValueUnread, Message::TomlNotNumber,
                                           {std::string(key), lowText, highText}, key,
                                           field->line));
    return std::nullopt;
}

namespace {

// A missing key has no line of its own, so the warning names the line where the table begins.
void WarnIfMissing(const TomlTable& table, std::string_view key, std::vector<Warning>& warnings) {
    if (FindField(table, key) != nullptr) return;
    warnings.push_back(Warning::SaidAtLine(WarningKind::NgValueUnread, Message::TomlTableWithout,
                                           {std::string(table.name), std::string(key)}, key,
                                           table.line));
}

}  // namespace

std::optional<std::string> NeedString(const TomlTable& table, std::string_view key,
                                      std::vector<Warning>& warnings) {
    // At most one warning comes of the two calls: a missing key is reported here and passed over
    // by TakeString, a key of the wrong type the other way round. NeedNumber relies on the same
    // split.
    WarnIfMissing(table, key, warnings);
    return TakeString(table, key, warnings);
}

std::optional<std::int64_t> NeedNumber(const TomlTable& table, std::string_view key,
                                       std::int64_t low, std::int64_t high,
                                       std::vector<Warning>& warnings) {
    WarnIfMissing(table, key, warnings);
    return TakeNumber(table, key, low, high, warnings);
}

Status TomlFailureStatus(const TomlFailure& failure, std::string file) {
    std::string reason = "line ";
    AppendDecimal(reason, failure.line);
    reason += ": ";
    switch (failure.problem) {
        case TomlProblem::Syntax:
            reason += failure.reason.empty() ? "no TOML" : failure.reason;
            break;
        case TomlProblem::LiteralString:
            reason += "a literal string ('...'), which Maximus NG does not load";
            break;
        case TomlProblem::InlineTable:
            reason += "a division or area as an inline table, whose text cannot be told apart";
            break;
    }
    return Status::Failure(std::move(file), {}, std::move(reason));
}

}  // namespace tarnvex
