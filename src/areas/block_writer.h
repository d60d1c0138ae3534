// Appending a block to the output buffer in one pass: the room a block can take is reserved once,
// then every piece is copied straight into it, without a check or a call per piece.
#pragma once

#include <cassert>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace tarnvex {

// The room a number takes as AppendPaddedNumber writes it: sign, digits and padding.
inline std::size_t PaddedNumberRoom(std::int32_t padWidth) {
    return 21 + static_cast<std::size_t>(std::llabs(static_cast<long long>(padWidth)));
}

class BlockWriter {
  public:
    // `room` must hold everything written before Finish.
    BlockWriter(std::string& out, std::size_t room) : out_(out) {
        const std::size_t start = out.size();
        out.resize(start + room);
        begin_ = &out[0];
        at_ = begin_ + start;
    }
    BlockWriter(const BlockWriter&) = delete;
    BlockWriter& operator=(const BlockWriter&) = delete;

    void Put(std::string_view text) {
        // An empty view may hold no pointer, which memcpy must not get.
        if (text.empty()) return;
        std::memcpy(at_, text.data(), text.size());
        at_ += text.size();
    }
    void Put(char c) { *at_++ = c; }
    void PutRepeated(char c, std::int64_t count) {
        if (count <= 0) return;
        std::memset(at_, c, static_cast<std::size_t>(count));
        at_ += count;
    }
    void PutDecimal(std::int64_t number) { at_ = std::to_chars(at_, at_ + 20, number).ptr; }
    // As a printf %0Nd (positive width) or %-Nd (negative width) conversion writes it.
    void PutPaddedNumber(std::int64_t number, std::int32_t padWidth) {
        char digits[24];
        const auto result = std::to_chars(std::begin(digits), std::end(digits), number);
        std::string_view text(digits, static_cast<std::size_t>(result.ptr - digits));
        const std::int64_t width = std::llabs(static_cast<long long>(padWidth));
        const std::int64_t fill = width - static_cast<std::int64_t>(text.size());
        if (padWidth > 0) {
            // Zeros go between the sign and the digits, as a zero-filled conversion puts them.
            if (number < 0) {
                Put('-');
                text.remove_prefix(1);
            }
            PutRepeated('0', fill);
            Put(text);
        } else {
            Put(text);
            PutRepeated(' ', fill);  // a negative width left-justifies
        }
    }

    // Where the next byte goes, counted in the whole buffer; what was written from there on.
    std::size_t Position() const { return static_cast<std::size_t>(at_ - begin_); }
    std::string_view From(std::size_t position) const {
        return std::string_view(begin_ + position,
                                static_cast<std::size_t>(at_ - begin_) - position);
    }
    // Takes back what was written from `position` on.
    void CutTo(std::size_t position) { at_ = begin_ + position; }
    char Last() const { return at_[-1]; }

    // Gives the buffer back the room not used.
    void Finish() {
        assert(Position() <= out_.size());
        out_.resize(Position());
    }

  private:
    std::string& out_;
    char* begin_;
    char* at_;
};

}  // namespace tarnvex
