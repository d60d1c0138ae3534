/*
 * Cuts a TOML text into consecutive byte ranges: a head, then one part for each table header that
 * counts, together with the comment lines directly above it. ReadToml supplies the tables and
 * their line numbers, LineIndex turns line numbers into byte offsets, and TakeKeys copies the
 * wanted strings into the part. Tables of other kinds become parts too, so that their text is not
 * counted to a neighbour. Ends are set in a second pass, because a part ends where the next one
 * begins.
 */
#include "bbsfiles/ng_areas.h"

#include "common/text.h"

namespace tarnvex {

namespace {

bool IsCommentLine(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    // A blank line is no comment, so it ends the run of comments that belongs to a header.
    return first != std::string_view::npos && line[first] == '#';
}

NgTableKind KindOf(const TomlTable& table) {
    // Only array elements count: `[[area]]` is an area, but a plain `[area]` is of kind Other.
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
        // One element more than there are lines, so that line numbers, which start at 1, index it
        // directly.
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
        // The last line has no successor to give its end, so it runs to the end of the text.
        const std::size_t end = line < Count() ? Start(line + 1) : text_.size();
        return IsCommentLine(text_.substr(Start(line), end - Start(line)));
    }

  private:
    std::string_view text_;
    std::vector<std::size_t> starts_;
    std::vector<bool> continued_;  // by line number
};

void TakeKeys(const TomlTable& table, NgTable& part, std::vector<Warning>& warnings) {
    const auto take = [&](std::string_view key, std::string& into) {
        // A key that yields no string leaves the field empty.
        into = TakeString(table, key, warnings).value_or("");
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

}  // namespace

NgAreas ReadNgAreas(std::string_view text) {
    NgAreas areas;
    areas.headEnd = text.size();
    TomlRead read = ReadToml(text);
    areas.failure = std::move(read.failure);
    // After a syntax error there are no parts, and the head is the whole text. With a different
    // failure the tables are still listed.
    if (areas.failure && areas.failure->problem == TomlProblem::Syntax) return areas;

    LineIndex lines(text);
    for (const auto& [first, last] : read.document.continuedLines)
        lines.MarkContinued(first, last);
    for (const TomlTable& table : read.document.tables) {
        if (table.name.empty() || table.nested) continue;  // the root, or part of the table above
        const NgTableKind kind = KindOf(table);
        if (!table.headed) {
            // An area or division without a header of its own gets no part. The first failure is
            // kept, so an earlier one is not overwritten.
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
        TakeKeys(table, part, areas.warnings);
        areas.tables.push_back(std::move(part));
    }
    for (std::size_t i = 0; i < areas.tables.size(); ++i) {
        // The last part runs to the end of the text, so the parts leave no gap after the head.
        areas.tables[i].end = i + 1 < areas.tables.size() ? areas.tables[i + 1].begin : text.size();
    }
    if (!areas.tables.empty()) areas.headEnd = areas.tables.front().begin;
    return areas;
}

// Keys that differ only in case, such as "Main" and "MAIN", count as the same division.
bool SameDivisionKey(std::string_view a, std::string_view b) {
    return EqualsNoCase(a, b);
}

}  // namespace tarnvex
