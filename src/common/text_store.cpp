#include "common/text_store.h"

#include <cstring>

namespace tarnvex {

std::string_view TextStore::Keep(std::string_view text) {
    if (text.empty()) return {};
    if (text.size() <= kChunkSize) {
        if (const std::optional<std::uint32_t> offset = Add(text))
            return {At(*offset), text.size()};
    }
    // Larger than a chunk, or past what offsets reach: a chunk of its own, the one being filled
    // staying in use. Not zeroed: every byte is copied over at once.
    chunks_.push_back(std::unique_ptr<char[]>(new char[text.size()]));
    std::memcpy(chunks_.back().get(), text.data(), text.size());
    return {chunks_.back().get(), text.size()};
}

std::optional<std::uint32_t> TextStore::Add(std::string_view text) {
    if (kChunkSize - used_ < text.size()) {
        if (chunks_.size() >= (std::size_t{1} << (32 - kChunkBits))) return std::nullopt;
        // Not zeroed: only the pages the texts fill are ever touched.
        chunks_.push_back(std::unique_ptr<char[]>(new char[kChunkSize]));
        current_ = chunks_.size() - 1;
        used_ = 0;
    }
    const auto offset = static_cast<std::uint32_t>((current_ << kChunkBits) + used_);
    std::memcpy(chunks_[current_].get() + used_, text.data(), text.size());
    used_ += text.size();
    return offset;
}

}  // namespace tarnvex
