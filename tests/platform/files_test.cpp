#include "platform/files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#ifdef _WIN32
#include <direct.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tarnvex {
namespace {

// The reason is the system's, but a directory gets the same one everywhere.
TEST(OpenInputFileTest, FailureSaysWhy) {
    InputFile stream;
    EXPECT_EQ(OpenInputFile(".", stream).ToString(), ".: open: Is a directory");
    EXPECT_EQ(OpenInputFile(std::string("no-such-file.cfg\0.x", 19), stream).ToString(),
              "no-such-file.cfg: open: No such file or directory");
    const Status empty = OpenInputFile("", stream);
    EXPECT_EQ(empty.Step(), "open");
    EXPECT_FALSE(empty);
    EXPECT_FALSE(stream.IsOpen());
}

#ifndef _WIN32
// The kernel refuses to read this file at its start: a read error as a disk would give one.
TEST(ReadFailureTest, TheReadsOwnReason) {
    InputFile stream;
    ASSERT_TRUE(OpenInputFile("/proc/self/mem", stream));
    std::string line;
    errno = 0;
    EXPECT_FALSE(std::getline(stream, line));
    EXPECT_EQ(ReadFailure("/proc/self/mem", errno).ToString(),
              "/proc/self/mem: read: Input/output error");
    // The stream keeps it, made at the read.
    EXPECT_EQ(stream.ReadStatus().ToString(), "/proc/self/mem: read: Input/output error");
}
#endif

#ifndef _WIN32
// What an input hands its reader: everything up to the end, or the errno of the failed read.
struct ReadAll {
    std::string data;
    int error = 0;
};

ReadAll ReadToEnd(InputFile& stream) {
    ReadAll result;
    char block[4096];
    errno = 0;
    while (stream.read(block, sizeof block) || stream.gcount() > 0) {
        // An endless input is counted, not kept.
        if (result.data.size() < sizeof block)
            result.data.append(block, static_cast<std::size_t>(stream.gcount()));
    }
    if (stream.bad()) result.error = errno;
    return result;
}

// Devices and FIFOs never hold a run: an endless device ends at the size limit, a FIFO without
// a writer or with a writer that never writes at the wait, and the null device is empty.
TEST(OpenInputFileTest, InputsWithoutEndEndInTime) {
    InputFile stream;
    ASSERT_TRUE(OpenInputFile("/dev/zero", stream));
    EXPECT_EQ(ReadToEnd(stream).error, kInputTooLarge);
    EXPECT_EQ(stream.ReadStatus().ToString(), "/dev/zero: read: larger than 1 GiB");
    EXPECT_EQ(ReadFailure("/dev/zero", kInputTooLarge).ToString(),
              "/dev/zero: read: larger than 1 GiB");
    ASSERT_TRUE(OpenInputFile("/dev/null", stream));
    const ReadAll null = ReadToEnd(stream);
    EXPECT_EQ(null.error, 0);
    EXPECT_EQ(null.data, "");

    const std::string fifo = "tarnvex-files-fifo";
    std::remove(fifo.c_str());
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    constexpr int kWait = 200;
    ASSERT_TRUE(OpenInputFile(fifo, stream, kWait));  // no writer, and no wait for one
    EXPECT_EQ(ReadToEnd(stream).error, kInputSilent);
    EXPECT_EQ(stream.ReadStatus().ToString(), fifo + ": read: no data for 10 s");
    EXPECT_EQ(ReadFailure(fifo, kInputSilent).ToString(), fifo + ": read: no data for 10 s");

    ASSERT_TRUE(OpenInputFile(fifo, stream, kWait));
    const int silent = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(silent, 0);
    EXPECT_EQ(ReadToEnd(stream).error, kInputSilent);
    close(silent);

    ASSERT_TRUE(OpenInputFile(fifo, stream, kWait));
    const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(write(writer, "maxctl MAX.CTL\r\n", 16), 16);
    close(writer);
    const ReadAll written = ReadToEnd(stream);
    EXPECT_EQ(written.error, 0);
    EXPECT_EQ(written.data, "maxctl MAX.CTL\r\n");
    stream.Close();
    std::remove(fifo.c_str());
}

#endif

// Names with a byte of the system's code page (E4, an a-umlaut in the Western ones), made with
// the narrow calls of the C library: the file is found by the same bytes, the directory too.
TEST(OpenInputFileTest, CodePageNamesAreTheBytesGiven) {
    const std::string file = "tarnvex-files-\xE4.CFG";
    const std::string directory = "tarnvex-files-\xE4.DIR";
    std::FILE* created = std::fopen(file.c_str(), "wb");
    ASSERT_NE(created, nullptr);
    std::fputs("squishcfg X\r\n", created);
    std::fclose(created);
#ifdef _WIN32
    ASSERT_EQ(_mkdir(directory.c_str()), 0);
#else
    ASSERT_EQ(mkdir(directory.c_str(), 0755), 0);
#endif
    InputFile stream;
    EXPECT_TRUE(OpenInputFile(file, stream));
    std::string line;
    EXPECT_TRUE(std::getline(stream, line));
    EXPECT_EQ(line, "squishcfg X\r");
    InputFile other;
    EXPECT_FALSE(OpenInputFile(directory, other));
    stream.Close();
    std::remove(file.c_str());
#ifdef _WIN32
    _rmdir(directory.c_str());
#else
    rmdir(directory.c_str());
#endif
}

// The change report reads the old area file twice: a regular file goes back to its start and
// tells its length, partly read or not.
TEST(OpenInputFileTest, RegularFileIsReadAgainFromItsStart) {
    const std::string file = "tarnvex-files-seek.CFG";
    std::FILE* created = std::fopen(file.c_str(), "wb");
    ASSERT_NE(created, nullptr);
    std::fputs("first\nsecond\n", created);
    std::fclose(created);
    InputFile stream;
    ASSERT_TRUE(OpenInputFile(file, stream));
    std::string line;
    ASSERT_TRUE(std::getline(stream, line));
    EXPECT_EQ(stream.tellg(), std::streampos(6));
    ASSERT_TRUE(stream.seekg(0, std::ios::end));
    EXPECT_EQ(stream.tellg(), std::streampos(13));
    ASSERT_TRUE(stream.seekg(0));
    ASSERT_TRUE(std::getline(stream, line));
    EXPECT_EQ(line, "first");
    ASSERT_TRUE(std::getline(stream, line));
    EXPECT_EQ(line, "second");
    stream.Close();
    std::remove(file.c_str());
}

// A read of a large piece goes past the buffer: what the buffer held first, then the file, in
// order; the size limit holds for it too.
TEST(OpenInputFileTest, LargeReadsTakeTheBytesInOrder) {
    const std::string file = "tarnvex-files-large.CFG";
    std::string bytes(300000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i % 251);
    std::FILE* created = std::fopen(file.c_str(), "wb");
    ASSERT_NE(created, nullptr);
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), created), bytes.size());
    std::fclose(created);
    InputFile stream;
    ASSERT_TRUE(OpenInputFile(file, stream));
    std::string read(bytes.size() + 1, 'x');
    ASSERT_TRUE(stream.read(&read[0], 5));
    stream.read(&read[5], static_cast<std::streamsize>(read.size() - 5));
    EXPECT_EQ(stream.gcount(), static_cast<std::streamsize>(bytes.size() - 5));
    EXPECT_TRUE(stream.eof());
    EXPECT_FALSE(stream.bad());
    read.resize(bytes.size());
    EXPECT_EQ(read, bytes);
    stream.Close();
    std::remove(file.c_str());

#ifndef _WIN32
    ASSERT_TRUE(OpenInputFile("/dev/zero", stream));
    std::string piece(std::size_t{1} << 20, 'x');
    errno = 0;
    while (stream.read(&piece[0], static_cast<std::streamsize>(piece.size()))) {
    }
    EXPECT_TRUE(stream.bad());
    EXPECT_EQ(errno, kInputTooLarge);
    stream.Close();
#endif
}

// One file under several names is one identity; another file, even with the same bytes, is not.
TEST(IdentifyFileTest, NamesOfOneFileAgree) {
    namespace fs = std::filesystem;
    const fs::path base =
        fs::temp_directory_path() /
        ("tarnvex-identity-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(base);
    fs::create_directories(base / "sub");
    const std::string file = (base / "ECHOS.CTL").string();
    const std::string twin = (base / "TWIN.CTL").string();
    for (const std::string& name : {file, twin})
        std::fclose(std::fopen(name.c_str(), "wb"));
    const std::string hardLink = (base / "sub" / "HARD.CTL").string();
    fs::create_hard_link(file, hardLink);

    const std::optional<FileId> id = IdentifyFile(file);
    ASSERT_TRUE(id);
    EXPECT_TRUE(id->regular);
    EXPECT_TRUE(SameFile(file, hardLink));
    EXPECT_TRUE(SameFile(file, (base / "sub" / ".." / "ECHOS.CTL").string()));
    EXPECT_TRUE(SameFile(file, file + std::string("\0ignored", 8)));
    EXPECT_FALSE(SameFile(file, twin));
    EXPECT_NE(*id, *IdentifyFile(twin));
#ifndef _WIN32
    const std::string symbolicLink = (base / "sub" / "LINK.CTL").string();
    fs::create_symlink("../ECHOS.CTL", symbolicLink);
    EXPECT_TRUE(SameFile(symbolicLink, file));
    EXPECT_TRUE(SameFile("/dev/null", "/dev/null"));
    EXPECT_FALSE(IdentifyFile("/dev/null")->regular);
#endif
    const std::string missing = (base / "MISSING.CTL").string();
    EXPECT_FALSE(IdentifyFile(missing));
    EXPECT_FALSE(SameFile(missing, missing));
    EXPECT_FALSE(SameFile(file, missing));
    EXPECT_FALSE(SameFile(missing, file));
    // A name not there yet is one new file by its folder, however the folder is named.
    EXPECT_TRUE(SameNewFile(missing, missing));
    EXPECT_TRUE(SameNewFile(missing, (base / "sub" / ".." / "MISSING.CTL").string()));
    EXPECT_FALSE(SameNewFile(missing, (base / "sub" / "MISSING.CTL").string()));
    EXPECT_FALSE(SameNewFile(missing, (base / "OTHER.CTL").string()));
    EXPECT_FALSE(SameNewFile(file, file));
#ifdef _WIN32
    EXPECT_TRUE(SameNewFile(missing, (base / "missing.ctl").string()));
#else
    EXPECT_FALSE(SameNewFile(missing, (base / "missing.ctl").string()));
#endif
    const std::optional<FileId> directory = IdentifyFile((base / "sub").string());
    ASSERT_TRUE(directory);
    EXPECT_FALSE(directory->regular);
    fs::remove_all(base);
}

#ifndef _WIN32
// Only a missing name looks for others; ASCII letters alone differ; no directory is a candidate.
TEST(FilesInAnotherCaseTest, OtherCasesOfAMissingName) {
    namespace fs = std::filesystem;
    const fs::path base =
        fs::temp_directory_path() /
        ("tarnvex-case-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(base);
    fs::create_directories(base / "Echos.Ctl");
    for (const char* name : {"max.ctl", "max.ctl.bak", "squish.cfg", "Squish.CFG", "\xe4.cfg"})
        std::fclose(std::fopen((base / name).string().c_str(), "wb"));
    fs::create_symlink("Echos.Ctl", base / "echos.ctl");  // a link to the directory
    const std::string at = base.string() + "/";
    using Names = std::vector<std::string>;
    EXPECT_EQ(FilesInAnotherCase(at + "MAX.CTL"), Names{at + "max.ctl"});
    EXPECT_EQ(FilesInAnotherCase(at + "MAX.CTL" + std::string("\0x", 2)), Names{at + "max.ctl"});
    EXPECT_EQ(FilesInAnotherCase(at + "SQUISH.CFG"), (Names{at + "Squish.CFG", at + "squish.cfg"}));
    EXPECT_EQ(FilesInAnotherCase(at + "max.ctl"), Names{});  // it exists
    EXPECT_EQ(FilesInAnotherCase(at + "ECHOS.CTL"), Names{});
    EXPECT_EQ(FilesInAnotherCase(at + "\xc4.cfg"), Names{});  // no code page's case
    EXPECT_EQ(FilesInAnotherCase(at + "GONE/MAX.CTL"), Names{});
    EXPECT_EQ(FilesInAnotherCase(at), Names{});
    // With no one choice the open fails, naming them.
    InputFile stream;
    EXPECT_EQ(
        OpenInputFile(at + "SQUISH.CFG", stream).Reason(),
        "No such file or directory (in another case: " + at + "Squish.CFG, " + at + "squish.cfg)");
    fs::remove_all(base);
}
#endif

TEST(FileSystemPathTest, CutAtTheFirstNul) {
    EXPECT_EQ(FileSystemPath(std::string("OUT\0.CTL", 8)), "OUT");
    EXPECT_EQ(FileSystemPath("D:\\MSGS\\ECHOS.CTL"), "D:\\MSGS\\ECHOS.CTL");
}

}  // namespace
}  // namespace tarnvex
