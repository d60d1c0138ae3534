#include "platform/files.h"

#include <gtest/gtest.h>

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

TEST(OpenInputFileTest, ADirectoryCannotBeOpened) {
    std::ifstream stream;
    EXPECT_FALSE(OpenInputFile(".", stream));
    EXPECT_FALSE(OpenInputFile("", stream));
    EXPECT_FALSE(OpenInputFile("no-such-file.cfg", stream));
}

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
