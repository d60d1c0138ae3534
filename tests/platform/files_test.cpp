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
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tarnvex {
namespace {

// The reason is the system's, but a directory gets the same one everywhere.
TEST(OpenInputFileTest, FailureSaysWhy) {
    std::ifstream stream;
    EXPECT_EQ(OpenInputFile(".", stream).ToString(), ".: open: Is a directory");
    EXPECT_EQ(OpenInputFile(std::string("no-such-file.cfg\0.x", 19), stream).ToString(),
              "no-such-file.cfg: open: No such file or directory");
    const Status empty = OpenInputFile("", stream);
    EXPECT_EQ(empty.Step(), "open");
    EXPECT_FALSE(empty);
    EXPECT_FALSE(stream.is_open());
}

#ifndef _WIN32
// The kernel refuses to read this file at its start: a read error as a disk would give one.
TEST(ReadFailureTest, TheReadsOwnReason) {
    std::ifstream stream;
    ASSERT_TRUE(OpenInputFile("/proc/self/mem", stream));
    std::string line;
    errno = 0;
    EXPECT_FALSE(std::getline(stream, line));
    EXPECT_EQ(ReadFailure("/proc/self/mem", errno).ToString(),
              "/proc/self/mem: read: Input/output error");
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
    std::ifstream stream;
    EXPECT_TRUE(OpenInputFile(file, stream));
    std::string line;
    EXPECT_TRUE(std::getline(stream, line));
    EXPECT_EQ(line, "squishcfg X\r");
    std::ifstream other;
    EXPECT_FALSE(OpenInputFile(directory, other));
    stream.close();
    std::remove(file.c_str());
#ifdef _WIN32
    _rmdir(directory.c_str());
#else
    rmdir(directory.c_str());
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
    std::ifstream stream;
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
