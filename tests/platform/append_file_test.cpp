#include "platform/append_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/scratch_directory.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace tarnvex {
namespace {
namespace fs = std::filesystem;

class AppendFileTest : public ScratchDirectoryTest {
  protected:
    AppendFileTest() : ScratchDirectoryTest("tarnvex-append-") {}
    void SetUp() override {
        ScratchDirectoryTest::SetUp();
        log = directory + "/TARNVEX.LOG";
    }

    std::string log;
};

// Each opening appends behind what is there, also behind a writer that is still open.
TEST_F(AppendFileTest, CreatesThenAppends) {
    AppendFile first;
    ASSERT_TRUE(first.Open(log));
    ASSERT_TRUE(first.Write("one "));
    AppendFile second;
    ASSERT_TRUE(second.Open(log));
    ASSERT_TRUE(second.Write("two "));
    ASSERT_TRUE(first.Write("three"));
    ASSERT_TRUE(first.Close());
    ASSERT_TRUE(second.Close());
    EXPECT_EQ(Slurp(log), "one two three");
}

TEST_F(AppendFileTest, DirectoryOrMissingDirectoryIsAFailure) {
    AppendFile file;
    const Status directoryOpened = file.Open(directory);
    EXPECT_EQ(directoryOpened.ToString(), directory + ": open: Is a directory");
    EXPECT_FALSE(file.Write("x"));
    EXPECT_FALSE(file.Open(directory + "/missing/TARNVEX.LOG"));
    EXPECT_TRUE(fs::is_empty(directory));
}

#ifndef _WIN32
// An append-only log holds nothing half written, so a new one need not be private at first.
TEST_F(AppendFileTest, NewFileGetsWhatTheUmaskLeaves) {
    const mode_t mask = umask(027);
    AppendFile file;
    const bool opened = bool(file.Open(log));
    umask(mask);
    ASSERT_TRUE(opened);
    struct stat status {};
    ASSERT_EQ(stat(log.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}
#endif

}  // namespace
}  // namespace tarnvex
