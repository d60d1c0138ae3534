/*
 * Exercises OutputFile on real files in a scratch directory: open, write to the stream, then
 * commit or let the object go out of scope. Checks placed after an inner block see the state once
 * the destructor has run. File counts reveal leftover working files, and content checks show
 * whether the target was touched.
 */
#include "run/output_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace tarnvex {
namespace {
namespace fs = std::filesystem;

// A missing file and an empty one both come back as an empty string; binary mode keeps line ends
// untouched.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Spit(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::size_t FilesIn(const fs::path& directory) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(directory))
        ++count;
    return count;
}

class OutputFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        directory =
            fs::temp_directory_path() /
            ("tarnvex-output-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that broke off may have left the same directory behind, and its files would spoil
        // the counts.
        fs::remove_all(directory);
        fs::create_directories(directory);
        target = directory / "ECHOS.CTL";
    }
    void TearDown() override { fs::remove_all(directory); }

    fs::path directory;
    fs::path target;
};

TEST_F(OutputFileTest, TargetChangesOnlyOnCommit) {
    Spit(target, "old");
    {
        OutputFile file;
        ASSERT_TRUE(OpenOutputFile(target.string(), file));
        file.stream << "new";
        // Without the flush the new text could still sit in the stream's buffer, and an unchanged
        // target would prove little.
        file.stream.flush();
        EXPECT_EQ(Slurp(target), "old");
        EXPECT_EQ(FilesIn(directory), 2u);
        ASSERT_TRUE(CommitOutputFile(file));
    }
    EXPECT_EQ(Slurp(target), "new");
    EXPECT_EQ(FilesIn(directory), 1u);
}

TEST_F(OutputFileTest, AbandonedFileLeavesNothingBehind) {
    Spit(target, "old");
    {
        OutputFile file;
        ASSERT_TRUE(OpenOutputFile(target.string(), file));
        file.stream << "half";
    }
    EXPECT_EQ(Slurp(target), "old");
    EXPECT_EQ(FilesIn(directory), 1u);

    const fs::path fresh = directory / "NEW.CTL";
    {
        OutputFile file;
        ASSERT_TRUE(OpenOutputFile(fresh.string(), file));
    }
    EXPECT_FALSE(fs::exists(fresh));
    EXPECT_EQ(FilesIn(directory), 1u);
}

TEST_F(OutputFileTest, MissingDirectoryCannotBeOpened) {
    OutputFile file;
    EXPECT_FALSE(OpenOutputFile((directory / "missing" / "ECHOS.CTL").string(), file));
}

#ifndef _WIN32
mode_t ModeOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(stat(path.c_str(), &status), 0);
    // The mask 07777 strips the file type bits, so the result compares directly with a chmod
    // value.
    return status.st_mode & 07777;
}

TEST_F(OutputFileTest, ReplacedFileKeepsItsPermissionsNewFileGetsPlainOnes) {
    Spit(target, "old");
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    {
        OutputFile file;
        ASSERT_TRUE(OpenOutputFile(target.string(), file));
        ASSERT_TRUE(CommitOutputFile(file));
    }
    EXPECT_EQ(ModeOf(target), 0640u);

    // The mask is process-wide, so it is set for a predictable result and put back below: 0666
    // without 022 leaves 0644.
    const mode_t mask = umask(022);
    const fs::path fresh = directory / "NEW.CTL";
    {
        OutputFile file;
        ASSERT_TRUE(OpenOutputFile(fresh.string(), file));
        ASSERT_TRUE(CommitOutputFile(file));
    }
    umask(mask);
    EXPECT_EQ(ModeOf(fresh), 0644u);
}

TEST_F(OutputFileTest, LinkIsFollowedAndKept) {
    const fs::path real = directory / "REAL.CTL";
    Spit(real, "old");
    fs::create_symlink(real, target);
    {
        OutputFile file;
        ASSERT_TRUE(OpenOutputFile(target.string(), file));
        file.stream << "new";
        ASSERT_TRUE(CommitOutputFile(file));
    }
    // Renaming a new file onto the link's own path would replace the link and leave REAL.CTL old;
    // these two checks catch that.
    EXPECT_TRUE(fs::is_symlink(target));
    EXPECT_EQ(Slurp(real), "new");
}

TEST_F(OutputFileTest, FullDeviceFailsOnCommit) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    OutputFile file;
    // /dev/full opens normally but fails writes for lack of space, so the error has to surface in
    // the commit result.
    ASSERT_TRUE(OpenOutputFile("/dev/full", file));
    file.stream << std::string(100000, 'x');
    EXPECT_FALSE(CommitOutputFile(file));
}
#endif

}  // namespace
}  // namespace tarnvex
