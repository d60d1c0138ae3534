#include "platform/file_state.h"

#include <cerrno>
#include <cstring>
#include <memory>

namespace tarnvex {
namespace {

constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15;
constexpr std::size_t kPieceSize = std::size_t{1} << 20;

std::uint64_t Rotated(std::uint64_t value, int bits) {
    return (value << bits) | (value >> (64 - bits));
}

// Spreads every bit of `value` over all bits of the result.
std::uint64_t Mixed(std::uint64_t value) {
    value ^= value >> 31;
    value *= 0xBF58476D1CE4E5B9;
    value ^= value >> 27;
    value *= 0x94D049BB133111EB;
    return value ^ (value >> 31);
}

}  // namespace

void ByteDigest::AddBlock(const char* block) {
    // Four lanes, so that one lane's multiplication need not wait for another's.
    for (std::size_t lane = 0; lane < lanes_.size(); ++lane) {
        std::uint64_t word = 0;
        std::memcpy(&word, block + lane * sizeof word, sizeof word);
        lanes_[lane] = Rotated((lanes_[lane] ^ word) * kMultiplier, 29);
    }
}

void ByteDigest::Add(std::string_view bytes) {
    size_ += bytes.size();
    if (pendingSize_ > 0) {
        const std::size_t taken = std::min(kBlock - pendingSize_, bytes.size());
        std::memcpy(pending_.data() + pendingSize_, bytes.data(), taken);
        pendingSize_ += taken;
        bytes.remove_prefix(taken);
        if (pendingSize_ < kBlock) return;
        AddBlock(pending_.data());
        pendingSize_ = 0;
    }
    while (bytes.size() >= kBlock) {
        AddBlock(bytes.data());
        bytes.remove_prefix(kBlock);
    }
    std::memcpy(pending_.data(), bytes.data(), bytes.size());
    pendingSize_ = bytes.size();
}

std::uint64_t ByteDigest::Value() const {
    std::uint64_t value = Mixed(size_);
    for (const std::uint64_t lane : lanes_)
        value = Mixed(value ^ lane);
    for (std::size_t i = 0; i < pendingSize_; ++i)
        value = (value ^ static_cast<unsigned char>(pending_[i])) * kMultiplier;
    return Mixed(value);
}

bool operator==(const FileState& a, const FileState& b) {
    if (a.exists != b.exists) return false;
    return !a.exists || (a.id == b.id && a.id.regular == b.id.regular && a.size == b.size &&
                         a.digest == b.digest);
}

bool operator!=(const FileState& a, const FileState& b) {
    return !(a == b);
}

FileState StateOfBytes(const std::optional<FileId>& id, std::string_view bytes) {
    FileState state;
    if (!id) return state;
    state.exists = true;
    state.id = *id;
    if (!id->regular) return state;
    ByteDigest digest;
    digest.Add(bytes);
    state.size = bytes.size();
    state.digest = digest.Value();
    return state;
}

Status ReadFileState(const std::string& path, FileState& state,
                     const std::function<void(std::string_view)>& look) {
    state = FileState();
    const std::optional<FileId> id = IdentifyFile(path);
    if (!id) return Status();
    state.exists = true;
    state.id = *id;
    if (!id->regular) return Status();
    InputFile file;
    if (Status opened = OpenInputFile(path, file); !opened) return opened;
    const std::unique_ptr<char[]> piece(new char[kPieceSize]);
    ByteDigest digest;
    for (;;) {
        file.read(piece.get(), static_cast<std::streamsize>(kPieceSize));
        const auto count = static_cast<std::size_t>(file.gcount());
        if (file.bad()) return ReadFailure(path, errno);
        const std::string_view bytes(piece.get(), count);
        digest.Add(bytes);
        if (look) look(bytes);
        state.size += count;
        if (count < kPieceSize) break;
    }
    state.digest = digest.Value();
    return Status();
}

}  // namespace tarnvex
