// An existing message area file of Maximus NG (`areas.toml`), split into the parts a merge
// keeps or replaces: the file's head and each table's text, byte ranges that together are the
// whole file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bbsfiles/toml_document.h"
#include "common/warning.h"

namespace tarnvex {

enum class NgTableKind : std::uint8_t {
    Division,  // `[[division]]`
    Area,      // `[[area]]`
    Other,     // any other table NG does not know; kept as it stands
};

// One table's part of the file: from the comment lines right above its header (no blank line
// between them and it) up to where the next table's part begins, so blank lines and comments
// after a table's last key stay with that table. Headers of tables below it (`[area.x]`) are
// part of it.
struct NgTable {
    NgTableKind kind = NgTableKind::Other;
    std::size_t begin = 0;  // byte offsets into the file
    std::size_t end = 0;
    // Its header line's start, and the end of its last line that is neither blank nor a
    // comment: what stands before and behind are the sysop's lines around the table.
    std::size_t header = 0;
    std::size_t bodyEnd = 0;
    std::int64_t line = 0;  // of its header, from 1
    // Division: `key`, `name`; area: `name`, `tag`, `division`. Empty when missing. Views of the
    // file's bytes, or of the parts' `texts` where a value is not as it stands there.
    std::string_view key;
    std::string_view name;
    std::string_view tag;
    std::string_view division;
};

struct NgAreas {
    NgAreas() = default;
    NgAreas(NgAreas&&) = default;
    NgAreas& operator=(NgAreas&&) = default;
    // A copy's tables would view the texts of the parts copied.
    NgAreas(const NgAreas&) = delete;
    NgAreas& operator=(const NgAreas&) = delete;

    std::size_t headEnd = 0;      // the head, before the first table: [0, headEnd)
    std::vector<NgTable> tables;  // file order
    std::vector<Warning> warnings;
    // Syntax: nothing read. LiteralString: all read, but NG refuses the file.
    std::optional<TomlFailure> failure;
    // The names whose value is not their bytes in the file (escapes; what the library read).
    std::list<std::string> texts;
};

// The file's parts: without the TOML library where every line has one of the plain forms that
// NG's editor and this program write (ReadPlainNgAreas), else as the library reads the file.
NgAreas ReadNgAreas(std::string_view text);

// The parts where every line of `text` is a blank line, a comment, a `[[area]]` or
// `[[division]]` header or, below one, `key = value` with a bare key not given before in its
// table and a value on that line: a basic string with the escapes NG knows (`\\`, `\"`, `\n`,
// `\r`, `\t`, `\u` below 128), a decimal integer, `true`, `false` or an array of such strings.
// Such a file is TOML whatever its bytes of 128 and above, and nothing of it spans lines, so
// each line says alone what it is. Nothing where one line is of another form.
std::optional<NgAreas> ReadPlainNgAreas(std::string_view text);

// The basic string whose opening quote is at `at` of `line`, in the plain form above: where it
// ends, behind its closing quote, with its value appended to `value` where one is wanted;
// std::string_view::npos where it is not of that form.
std::size_t ReadPlainString(std::string_view line, std::size_t at, std::string* value);

// The value of that string, which ends at `end`: a view of its bytes where it holds no escape,
// else its value kept in `texts`.
std::string_view PlainStringValue(std::string_view line, std::size_t at, std::size_t end,
                                  std::list<std::string>& texts);

// The parts as the TOML library reads `text`.
NgAreas ReadNgAreasByToml(std::string_view text);

// Whether an area's `division` names the division `key`, as NG compares them.
bool SameDivisionKey(std::string_view a, std::string_view b);

}  // namespace tarnvex
