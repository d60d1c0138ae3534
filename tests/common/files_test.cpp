/*
 * Checks that OpenInputFile refuses a directory, an empty name and a missing file, and that
 * FileSystemPath ends a path at its first NUL.
 */
#include "common/files.h"

#include <gtest/gtest.h>

namespace tarnvex {
namespace {

TEST(OpenInputFileTest, ADirectoryCannotBeOpened) {
    std::ifstream stream;
    EXPECT_FALSE(OpenInputFile(".", stream));
    EXPECT_FALSE(OpenInputFile("", stream));
    EXPECT_FALSE(OpenInputFile("no-such-file.cfg", stream));
}

TEST(FileSystemPathTest, CutAtTheFirstNul) {
    // The length 8 keeps the NUL and ".CTL" in the string; without it the literal would already
    // end at "OUT".
    EXPECT_EQ(FileSystemPath(std::string("OUT\0.CTL", 8)), "OUT");
    EXPECT_EQ(FileSystemPath("D:\\MSGS\\ECHOS.CTL"), "D:\\MSGS\\ECHOS.CTL");
}

}  // namespace
}  // namespace tarnvex
