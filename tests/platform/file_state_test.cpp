/*
 * Checks that a file's state, as read from disk, changes when its bytes or its identity change and
 * otherwise compares equal. The digest is tested alone first, then as part of the state: the
 * fixture writes files into a scratch directory, reads them back through a callback that collects
 * the pieces, and compares the results.
 */
#include "platform/file_state.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "platform/scratch_directory.h"

namespace tarnvex {
namespace {

std::uint64_t DigestOf(std::string_view bytes) {
    ByteDigest digest;
    digest.Add(bytes);
    return digest.Value();
}

// The run digests its file in pieces of any size; the merge digests it whole.
TEST(ByteDigestTest, TheSameInAnyPiecesAndAnotherForAnyOtherBytes) {
    std::string text;
    for (int i = 0; i < 100; ++i)
        text += "AREA F" + std::to_string(i) + "\r\n";
    const std::uint64_t whole = DigestOf(text);
    // The text is 990 bytes, so both cuts stay inside it (second is at most 105). Where second
    // equals first the middle piece is empty, which must not alter the digest.
    for (std::size_t first = 0; first <= 70; ++first) {
        for (std::size_t second = first; second <= first + 40; second += 7) {
            ByteDigest digest;
            digest.Add(std::string_view(text).substr(0, first));
            digest.Add(std::string_view(text).substr(first, second - first));
            digest.Add(std::string_view(text).substr(second));
            EXPECT_EQ(digest.Value(), whole) << first << ' ' << second;
        }
    }
    // A byte changed anywhere, bytes swapped, one more or less: each another digest.
    for (std::size_t at = 0; at < text.size(); at += 13) {
        std::string changed = text;
        changed[at] = static_cast<char>(changed[at] ^ 0x80);
        EXPECT_NE(DigestOf(changed), whole) << at;
    }
    std::string swapped = text;
    // Bytes 0 and 32 are 'A' and 'F' (three lines of 9 bytes, then index 5), so the swap really
    // changes the text.
    std::swap(swapped[0], swapped[32]);
    EXPECT_NE(DigestOf(swapped), whole);
    EXPECT_NE(DigestOf(text + '\0'), whole);
    EXPECT_NE(DigestOf(text.substr(1)), whole);
    EXPECT_NE(DigestOf(""), DigestOf(std::string(1, '\0')));
}

class FileStateTest : public ScratchDirectoryTest {
  protected:
    FileStateTest() : ScratchDirectoryTest("tarnvex-file-state-") {}

    std::string Path(const char* name) const { return directory + "/" + name; }
    static void Write(const std::string& path, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before the next read. An existing file is truncated, not replaced.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }
    static FileState Read(const std::string& path, std::string* seen = nullptr) {
        FileState state;
        // A missing file must also read successfully; only its state tells that it is absent.
        EXPECT_TRUE(ReadFileState(path, state, [seen](std::string_view piece) {
            if (seen != nullptr) seen->append(piece);
        }));
        return state;
    }
};

TEST_F(FileStateTest, AbsenceBytesAndIdentity) {
    const std::string path = Path("areas.toml");
    const FileState none = Read(path);
    EXPECT_FALSE(none.exists);
    EXPECT_EQ(Read(path), none);

    Write(path, "[[area]]\nname = \"F1\"\n");
    std::string seen;
    const FileState read = Read(path, &seen);
    EXPECT_EQ(seen, "[[area]]\nname = \"F1\"\n");
    EXPECT_TRUE(read.exists);
    EXPECT_NE(read, none);
    EXPECT_EQ(Read(path), read);
    EXPECT_EQ(StateOfBytes(IdentifyFile(path), seen), read);
    EXPECT_NE(StateOfBytes(std::nullopt, seen), read);

    // Written in place, the same size: the bytes tell.
    Write(path, "[[area]]\nname = \"F2\"\n");
    EXPECT_NE(Read(path), read);
    // The same bytes under another file put in its place: the identity tells.
    Write(path, "[[area]]\nname = \"F1\"\n");
    const FileState again = Read(path);
    const std::string other = Path("saved.toml");
    // Written while the first file still exists, so the two cannot share an identity.
    Write(other, "[[area]]\nname = \"F1\"\n");
    ASSERT_EQ(std::remove(path.c_str()), 0);
    ASSERT_EQ(std::rename(other.c_str(), path.c_str()), 0);
    EXPECT_NE(Read(path), again);
    ASSERT_EQ(std::remove(path.c_str()), 0);
    EXPECT_EQ(Read(path), none);
}

// Larger than the pieces the file is read in.
TEST_F(FileStateTest, ALargeFileInPieces) {
    const std::string path = Path("ECHOS.CTL");
    std::string text;
    // Stops at the first size of 2,621,440 bytes (2.5 MiB) or more; the growing number keeps the
    // lines distinct, so pieces lost or out of order would show.
    while (text.size() < (std::size_t{5} << 19))
        text += "AREA F" + std::to_string(text.size()) + "\r\n    End Area\r\n";
    Write(path, text);
    std::string seen;
    const FileState read = Read(path, &seen);
    EXPECT_EQ(seen, text);
    EXPECT_EQ(read.size, text.size());
    EXPECT_EQ(read.digest, DigestOf(text));
}

}  // namespace
}  // namespace tarnvex
