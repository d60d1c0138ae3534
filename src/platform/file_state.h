// What a file held when the run read it, so that the run can tell, right before it replaces the
// file, whether someone saved it meanwhile.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/status.h"
#include "platform/files.h"

namespace tarnvex {

// A 64-bit digest of bytes, the same however they come in pieces: enough to tell a saved file
// from the one read (a byte changed, words moved, bytes added or taken away), with no claim
// against someone who seeks a collision. It is read at about a quarter of an instruction a
// byte, since the run digests its area file twice.
class ByteDigest {
  public:
    void Add(std::string_view bytes);
    std::uint64_t Value() const;

  private:
    static constexpr std::size_t kLanes = 4;
    static constexpr std::size_t kBlock = kLanes * sizeof(std::uint64_t);

    // Per lane of 64-bit words, their sum and the sum of the running sums, which tells where
    // a word stands (Fletcher's checksum, in words).
    std::array<std::uint64_t, kLanes> sums_{};
    std::array<std::uint64_t, kLanes> sumsOfSums_{};
    std::uint64_t size_ = 0;
    std::array<char, kBlock> pending_{};
    std::size_t pendingSize_ = 0;
};

// A file by its identity and its bytes, or its absence.
struct FileState {
    bool exists = false;
    FileId id;
    std::uint64_t size = 0;    // a regular file's bytes; 0 for anything else
    std::uint64_t digest = 0;  // of those bytes
};

bool operator==(const FileState& a, const FileState& b);
bool operator!=(const FileState& a, const FileState& b);

// The state of a file whose bytes the caller has read whole, `id` taken before the read: a file
// replaced in between differs from both.
FileState StateOfBytes(const std::optional<FileId>& id, std::string_view bytes);

// Reads the state of what `path` names now: nothing, or its identity and, for a regular file,
// the digest of its bytes, each piece of which also goes to `look`. Nothing else is read: a
// FIFO or a device is its identity alone. A failure is the open or a read.
Status ReadFileState(const std::string& path, FileState& state,
                     const std::function<void(std::string_view)>& look = {});

}  // namespace tarnvex
