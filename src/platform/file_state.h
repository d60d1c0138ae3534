// What a file held when the run read it, so that the run can tell, right before it replaces the
// file, whether someone saved it meanwhile.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/status.h"

namespace tarnvex {

// A 64-bit digest of bytes, the same however they come in pieces: enough to tell a saved file
// from the one read, with no claim against someone who seeks a collision.
class ByteDigest {
  public:
    void Add(std::string_view bytes);
    std::uint64_t Value() const;

  private:
    static constexpr std::size_t kBlock = 32;
    void AddBlock(const char* block);

    std::array<std::uint64_t, 4> lanes_ = {0x243F6A8885A308D3, 0x13198A2E03707344,
                                           0xA4093822299F31D0, 0x082EFA98EC4E6C89};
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
