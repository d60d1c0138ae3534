// A network's echolist (FIDONET.NA, FSXNET.NA): a tag and its description per line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string_view>
#include <vector>

#include "common/line_reader.h"
#include "common/tag_table.h"
#include "common/text_store.h"
#include "common/warning.h"

namespace tarnvex {

// One tag of an echolist with its description, both views into the list's own store.
struct EcholistEntry {
    std::string_view tag;
    std::string_view description;
};

class Echolist {
  public:
    // The description of `tag` (compared without case), or nothing.
    std::optional<std::string_view> Find(std::string_view tag) const;
    // Each tag's first line, in file order: Size of them, from 0.
    std::size_t Size() const { return lines_.size(); }
    EcholistEntry At(std::size_t position) const;
    // The lines cut and the byte-order mark, each at its line, for the file the caller knows.
    const std::vector<Warning>& Warnings() const { return warnings_; }

    // The tag and description of one line (its line feed cut off): a tag, blanks or tabs, then
    // the description to the end, without the blanks behind it. A comment (`;` first), an empty
    // line and a tag without a description give nothing.
    static std::optional<EcholistEntry> ParseLine(std::string_view line);

  private:
    friend ReadResult<Echolist> ReadEcholist(std::istream& stream);

    // A line kept, from its tag to the end of its description: 12 bytes beside the text, where
    // two views would take 32.
    struct Line {
        std::uint32_t offset;  // in texts_
        std::uint16_t tagSize;
        std::uint16_t descriptionFrom;
        std::uint16_t descriptionSize;
    };

    std::string_view TagAt(std::size_t position) const {
        return {texts_.At(lines_[position].offset), lines_[position].tagSize};
    }

    TextStore texts_;
    std::vector<Line> lines_;
    TagTable table_;  // positions in lines_
    std::vector<Warning> warnings_;
};

// Reads a whole echolist, of a tag given twice the first line; after a read that fails before
// its end, what came before.
ReadResult<Echolist> ReadEcholist(std::istream& stream);

}  // namespace tarnvex
