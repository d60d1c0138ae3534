// Texts kept for the life of a reader's result, such as the lines of an index.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace tarnvex {

// Texts copied back to back into chunks that never move: a text costs no allocation of its
// own, and a view of it stays valid as long as the store, moves of the store included.
class TextStore {
  public:
    static constexpr std::size_t kChunkBits = 18;
    static constexpr std::size_t kChunkSize = std::size_t{1} << kChunkBits;

    // A copy of `text`; one larger than a chunk gets a chunk of its own.
    std::string_view Keep(std::string_view text);

    // Stores a text of at most kChunkSize bytes whole within one chunk and returns its offset
    // (the chunk's number times kChunkSize plus its place in the chunk), which holds in 32 bits
    // where a pointer would not; nothing when the offsets would pass 32 bits.
    std::optional<std::uint32_t> Add(std::string_view text);
    const char* At(std::uint32_t offset) const {
        return chunks_[offset >> kChunkBits].get() + (offset & (kChunkSize - 1));
    }

  private:
    std::vector<std::unique_ptr<char[]>> chunks_;
    std::size_t current_ = 0;        // the chunk being filled
    std::size_t used_ = kChunkSize;  // of that chunk
};

}  // namespace tarnvex
