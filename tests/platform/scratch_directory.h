// What the file tests share: a directory of each test's own, and a file's bytes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

namespace tarnvex {

// Narrow names throughout, as the program uses them.
inline std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// An empty `directory` under the system's temporary one for each test, named by the prefix, the
// seed and the test, so that runs beside each other never share one; removed after the test.
class ScratchDirectoryTest : public ::testing::Test {
  protected:
    explicit ScratchDirectoryTest(std::string prefix) : prefix_(std::move(prefix)) {}

    void SetUp() override {
        const ::testing::UnitTest& test = *::testing::UnitTest::GetInstance();
        const std::filesystem::path base =
            std::filesystem::temp_directory_path() /
            (prefix_ + std::to_string(test.random_seed()) + "-" + test.current_test_info()->name());
        std::filesystem::remove_all(base);
        std::filesystem::create_directories(base);
        directory = base.string();
    }
    void TearDown() override { std::filesystem::remove_all(directory); }

    std::string directory;

  private:
    std::string prefix_;
};

}  // namespace tarnvex
