// A TOML file as the readers of Maximus NG's files need it: parsed by the TOML library, which
// nothing else includes, and flattened into plain values with the lines they stand on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/status.h"
#include "common/warning.h"

namespace tarnvex {

enum class TomlType : std::uint8_t { String, Integer, Other };

// A key of a table whose value is no table.
struct TomlField {
    std::string key;
    TomlType type = TomlType::Other;
    std::string text;         // String: escapes resolved, the file's code-page bytes as they were
    std::int64_t number = 0;  // Integer
    std::int64_t line = 0;    // of the value, from 1
};

struct TomlTable {
    std::string name;               // the top-level key it sits under; empty for the root table
    bool arrayElement = false;      // an element of the array of tables `name`
    bool nested = false;            // below a top-level table or such an element, as `[area.x]`
    bool headed = false;            // begins at a `[...]` header line (not inline, not implied)
    std::int64_t line = 0;          // where it begins, from 1; the root table at 1
    std::vector<TomlField> fields;  // in the order of their keys
};

// A value that a reader which takes each value from its key's line alone, as NG's does, cannot
// read so.
enum class TomlLineForm : std::uint8_t {
    SpansLines,       // an array or a string over several lines
    MultiLineString,  // `"""...""`", also on one line
    InlineTable,      // `{ ... }`
};

struct TomlOffLine {
    TomlLineForm form = TomlLineForm::SpansLines;
    std::int64_t line = 0;  // where the value begins
};

struct TomlDocument {
    std::vector<TomlTable> tables;  // the root table first, then the rest as they lie in the file
    // The lines after the first of each value that spans lines: none of them is a header or a
    // comment of its own. Pairs of first and last line.
    std::vector<std::pair<std::int64_t, std::int64_t>> continuedLines;
    std::vector<TomlOffLine> offLine;  // by line, one per line
};

// Why NG would not read a file.
enum class TomlProblem : std::uint8_t {
    Syntax,         // no TOML: nothing read
    LiteralString,  // a '...' string or key: read all the same, but NG refuses the file
    // An area file's division or area written as an inline table, which has no text of its
    // own that a merge could keep or replace: read all the same.
    InlineTable,
};

struct TomlFailure {
    TomlProblem problem = TomlProblem::Syntax;
    std::int64_t line = 0;  // from 1
    std::string reason;     // the parser's words for a syntax error
};

// The failure as the status of the read of `file`: "FILE: line 3: ...", in the words of the
// error line.
Status TomlFailureStatus(const TomlFailure& failure, std::string file);

struct TomlRead {
    TomlDocument document;
    std::optional<TomlFailure> failure;
};

// Reads `text` as NG does: bytes of 128 and above in strings are taken as they stand, not as
// UTF-8 (so a `\uE080`..`\uE0FF` escape reads as that one byte, the one thing this changes),
// and a literal string is a failure that still yields the document.
TomlRead ReadToml(std::string_view text);

// "key ist kein Text - uebergangen !" at `line`: a value the reader needs as a string is none.
Warning NotTextWarning(std::string_view key, std::int64_t line);

// The field `key` of `table`, or null.
const TomlField* FindField(const TomlTable& table, std::string_view key);

// The string `key` of `table`; none when it is missing, and a warning when it is no string.
std::optional<std::string> TakeString(const TomlTable& table, std::string_view key,
                                      std::vector<Warning>& warnings);
// The integer `key` of `table`; none when it is missing, and a warning when it is no integer
// from `low` to `high`.
std::optional<std::int64_t> TakeNumber(const TomlTable& table, std::string_view key,
                                       std::int64_t low, std::int64_t high,
                                       std::vector<Warning>& warnings);
// As those, for a key the table cannot go without: a warning when it is missing, too.
std::optional<std::string> NeedString(const TomlTable& table, std::string_view key,
                                      std::vector<Warning>& warnings);
std::optional<std::int64_t> NeedNumber(const TomlTable& table, std::string_view key,
                                       std::int64_t low, std::int64_t high,
                                       std::vector<Warning>& warnings);

}  // namespace tarnvex
