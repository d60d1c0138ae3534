// Appending a block to the output buffer in one pass: the room a block takes is made once, then
// the pieces are copied into it. A piece that finds too little room makes more, so that a room
// counted too small costs time, never memory that is not the buffer's.
#pragma once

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
    // `room`: what the block is expected to take.
    BlockWriter(std::string& out, std::size_t room) : out_(out) { MakeRoom(out.size(), room); }
    BlockWriter(const BlockWriter&) = delete;
    BlockWriter& operator=(const BlockWriter&) = delete;

    void Put(std::string_view text) {
        // An empty view may hold no pointer, which memcpy must not get.
        if (text.empty()) return;
        std::memcpy(Claim(text.size()), text.data(), text.size());
    }
    void Put(char c) { *Claim(1) = c; }
    void PutRepeated(char c, std::int64_t count) {
        if (count <= 0) return;
        std::memset(Claim(static_cast<std::size_t>(count)), c, static_cast<std::size_t>(count));
    }
    void PutDecimal(std::int64_t number) {
        char digits[20];
        const auto result = std::to_chars(std::begin(digits), std::end(digits), number);
        Put(std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
    }
    // As a printf %0Nd (positive width) or %-Nd (negative width) conversion writes it.
    void PutPaddedNumber(std::int64_t number, std::int32_t padWidth) {
        char digits[20];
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
        return std::string_view(begin_ + position, Position() - position);
    }
    // Takes back what was written from `position` on.
    void CutTo(std::size_t position) { at_ = begin_ + position; }
    char Last() const { return at_[-1]; }

    // Gives the buffer back the room not used.
    void Finish() { out_.resize(Position()); }

  private:
    // Room for `count` more bytes, made when the block outgrows what it was given.
    char* Claim(std::size_t count) {
        if (count > static_cast<std::size_t>(end_ - at_)) MakeRoom(Position(), count + 256);
        char* const place = at_;
        at_ += count;
        return place;
    }
    void MakeRoom(std::size_t position, std::size_t room) {
        out_.resize(position + room);
        begin_ = &out_[0];
        at_ = begin_ + position;
        end_ = begin_ + out_.size();
    }

    std::string& out_;
    char* begin_ = nullptr;
    char* at_ = nullptr;  // where the next byte goes
    char* end_ = nullptr;
};

}  // namespace tarnvex
