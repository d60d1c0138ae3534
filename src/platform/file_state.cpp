/*
 * Describes a file by its identity, size and a digest of its bytes, so that two states can be
 * compared. StateOfBytes takes bytes already in memory, ReadFileState reads them piece by piece.
 * Both feed a ByteDigest, whose value does not depend on how the bytes were cut, so their states
 * match for equal content.
 */
#include "platform/file_state.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace tarnvex {
namespace {

constexpr std::size_t kPieceSize = std::size_t{1} << 20;

// Spreads every bit of `value` over all bits of the result.
std::uint64_t Mixed(std::uint64_t value) {
    value ^= value >> 31;
    value *= 0xBF58476D1CE4E5B9;
    value ^= value >> 27;
    value *= 0x94D049BB133111EB;
    return value ^ (value >> 31);
}

// Copied, since a block may start at any address; the word has the machine's byte order, and the
// digest with it.
std::uint64_t Word(const char* at) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, sizeof word);
    return word;
}

}  // namespace

void ByteDigest::Add(std::string_view bytes) {
    static_assert(kLanes == 4, "the loop below adds four lanes");
    size_ += bytes.size();
    // The sums in plain locals, which the bytes read cannot alias: the loop keeps them in
    // registers (or vector registers) instead of going through memory for every word.
    std::uint64_t s0 = sums_[0], s1 = sums_[1], s2 = sums_[2], s3 = sums_[3];
    std::uint64_t t0 = sumsOfSums_[0], t1 = sumsOfSums_[1], t2 = sumsOfSums_[2],
                  t3 = sumsOfSums_[3];
    // The second sum makes the order of blocks count: words 1 then 2 in a lane give sums 3 and 4,
    // 2 then 1 give 3 and 5.
    const auto addBlock = [&](const char* block) {
        s0 += Word(block);
        s1 += Word(block + 8);
        s2 += Word(block + 16);
        s3 += Word(block + 24);
        t0 += s0;
        t1 += s1;
        t2 += s2;
        t3 += s3;
    };
    if (pendingSize_ > 0) {
        // With 10 bytes pending and 50 added, 22 complete the 32-byte block and the other 28
        // become pending below.
        const std::size_t taken = std::min(kBlock - pendingSize_, bytes.size());
        std::memcpy(pending_.data() + pendingSize_, bytes.data(), taken);
        pendingSize_ += taken;
        bytes.remove_prefix(taken);
        if (pendingSize_ == kBlock) {
            addBlock(pending_.data());
            pendingSize_ = 0;
        }
    }
    if (pendingSize_ == 0) {
        const char* at = bytes.data();
        const char* const end = at + bytes.size() / kBlock * kBlock;
        for (; at != end; at += kBlock)
            addBlock(at);
        const std::size_t rest = bytes.size() % kBlock;
        std::memcpy(pending_.data(), at, rest);
        pendingSize_ = rest;
    }
    sums_ = {s0, s1, s2, s3};
    sumsOfSums_ = {t0, t1, t2, t3};
}

std::uint64_t ByteDigest::Value() const {
    std::uint64_t value = Mixed(size_);
    for (std::size_t lane = 0; lane < kLanes; ++lane)
        value = Mixed(Mixed(value ^ sums_[lane]) ^ sumsOfSums_[lane]);
    // Through unsigned char, a byte above 0x7F counts the same whether char is signed or not.
    for (std::size_t i = 0; i < pendingSize_; ++i)
        value = Mixed(value ^ static_cast<unsigned char>(pending_[i]));
    return value;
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
    // Size and digest keep their defaults, as in ReadFileState, which does not open such a file.
    if (!id->regular) return state;
    ByteDigest digest;
    digest.Add(bytes);
    state.size = bytes.size();
    state.digest = digest.Value();
    return state;
}

// A missing file is a success with `exists` false. After a failed read `state` holds the identity
// and the size so far, but no digest.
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
        // The buffer is reused, so `look` must not keep the view. A file of exactly kPieceSize
        // bytes takes a second read, which passes an empty one.
        if (look) look(bytes);
        state.size += count;
        if (count < kPieceSize) break;
    }
    state.digest = digest.Value();
    return Status();
}

}  // namespace tarnvex
