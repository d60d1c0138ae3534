#include "platform/files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <string>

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

TEST(FileSystemPathTest, CutAtTheFirstNul) {
    EXPECT_EQ(FileSystemPath(std::string("OUT\0.CTL", 8)), "OUT");
    EXPECT_EQ(FileSystemPath("D:\\MSGS\\ECHOS.CTL"), "D:\\MSGS\\ECHOS.CTL");
}

}  // namespace
}  // namespace tarnvex
