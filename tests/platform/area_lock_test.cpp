#include "platform/area_lock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/scratch_directory.h"

namespace tarnvex {
namespace {

class AreaLockTest : public ScratchDirectoryTest {
  protected:
    AreaLockTest() : ScratchDirectoryTest("tarnvex-area-lock-") {}

    std::size_t FilesInDirectory() const {
        std::size_t count = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(directory))
            ++count;
        return count;
    }
};

// A second lock waits while the first is held, then gives up; once the first goes it is taken.
// Nothing stays behind in the area file's folder.
TEST_F(AreaLockTest, OneHolderAtATime) {
    const std::string path = directory + "/areas.toml";
    Status status;
    auto first = std::make_unique<AreaLock>();
    ASSERT_EQ(first->Take(path, 0, status), AreaLock::Outcome::Taken) << status.ToString();
    AreaLock second;
    EXPECT_EQ(second.Take(path, 120, status), AreaLock::Outcome::Held);
    EXPECT_FALSE(second.Place().empty());
    first.reset();
    EXPECT_EQ(FilesInDirectory(), 0u);
    EXPECT_EQ(second.Take(path, 0, status), AreaLock::Outcome::Taken) << status.ToString();
    // Another file of the same folder or name waits for the same lock.
    AreaLock third;
    EXPECT_EQ(third.Take(directory + "/./areas.toml", 0, status), AreaLock::Outcome::Held);
}

TEST_F(AreaLockTest, AFolderThatIsNotThereIsNoLock) {
    AreaLock lock;
    Status status;
    EXPECT_EQ(lock.Take(directory + "/missing/areas.toml", 0, status), AreaLock::Outcome::Failed);
    EXPECT_FALSE(status);
}

}  // namespace
}  // namespace tarnvex
