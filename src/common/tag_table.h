// Positions found by their tag, such as an area's line by its echo tag.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/text.h"

namespace tarnvex {

// Open addressing over (hash, position) pairs, at most half of them used: a list of 100,000
// areas costs no node per tag, and a lookup mostly reads one slot. The table keeps no tags;
// the caller's `isTag(position)` tells whether the tag at a position is the one looked for.
// The hash ignores ASCII case, so that `isTag` may compare with or without it.
class TagTable {
  public:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    TagTable() = default;
    // Room for `tags` different tags.
    explicit TagTable(std::size_t tags) {
        std::size_t size = 16;
        while (size < 2 * tags)
            size *= 2;
        slots_.assign(size, Slot{0, 0});
    }

    // The position stored for `tag`, or kNone.
    template <typename IsTag>
    std::size_t Find(std::string_view tag, IsTag isTag) const {
        if (slots_.empty()) return kNone;
        return PositionIn(slots_[SlotOf(NoCaseHash(tag), isTag)]);
    }

    // Stores `position` for `tag` where the tag has none yet; returns the position that counts
    // for the tag, the first one stored. Positions stay below 2^32 - 1.
    template <typename IsTag>
    std::size_t Add(std::string_view tag, std::size_t position, IsTag isTag) {
        const std::uint64_t hash = NoCaseHash(tag);
        Slot& slot = slots_[SlotOf(hash, isTag)];
        if (slot.position == 0) {
            slot = Slot{static_cast<std::uint32_t>(hash >> 32),
                        static_cast<std::uint32_t>(position + 1)};
        }
        return PositionIn(slot);
    }

  private:
    // The upper half of the hash beside the position: a probe looks at no tag unless they agree.
    struct Slot {
        std::uint32_t hash;
        std::uint32_t position;  // plus 1; 0 for an empty slot
    };

    static std::size_t PositionIn(const Slot& slot) {
        return slot.position == 0 ? kNone : std::size_t{slot.position} - 1;
    }

    // The slot that holds the tag, or the empty one where it would go.
    template <typename IsTag>
    std::size_t SlotOf(std::uint64_t hash, IsTag isTag) const {
        const std::size_t mask = slots_.size() - 1;
        const auto upper = static_cast<std::uint32_t>(hash >> 32);
        for (std::size_t at = static_cast<std::size_t>(hash) & mask;; at = (at + 1) & mask) {
            const Slot& slot = slots_[at];
            if (slot.position == 0) return at;
            if (slot.hash == upper && isTag(std::size_t{slot.position} - 1)) return at;
        }
    }

    std::vector<Slot> slots_;  // a power of two of them
};

}  // namespace tarnvex
