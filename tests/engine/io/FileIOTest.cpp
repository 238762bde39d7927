#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/io/FileIO.h"
#include "engine/log/Log.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

class FileIOTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = fs::temp_directory_path() /
               ("tt-fileio-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_dir);
    }
    void TearDown() override { fs::remove_all(_dir); }
    fs::path _dir;
};

TEST_F(FileIOTest, WriteReplacesContentAndLeavesNoTemporaryFile) {
    fs::path file = _dir / "sub" / "save.json";
    ASSERT_TRUE(FileIO::WriteAtomic(file, "first"));
    ASSERT_TRUE(FileIO::WriteAtomic(file, "second"));
    EXPECT_EQ(FileIO::Read(file).value_or(""), "second");
    int entries = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(file.parent_path())) ++entries;
    EXPECT_EQ(entries, 1);
}

TEST_F(FileIOTest, MissingFileReadsAsNothingAndKeepAsideMovesDamagedFiles) {
    EXPECT_FALSE(FileIO::Read(_dir / "none").has_value());
    fs::path file = _dir / "prefs";
    ASSERT_TRUE(FileIO::WriteAtomic(file, "garbage"));
    auto first = FileIO::KeepAside(file);
    ASSERT_TRUE(first.has_value());
    ASSERT_TRUE(FileIO::WriteAtomic(file, "garbage again"));
    auto second = FileIO::KeepAside(file);
    ASSERT_TRUE(second.has_value());
    EXPECT_NE(*first, *second);
    EXPECT_FALSE(FileIO::Exists(file));
    EXPECT_EQ(FileIO::Read(*first).value_or(""), "garbage");
    EXPECT_EQ(FileIO::Read(*second).value_or(""), "garbage again");
}

TEST_F(FileIOTest, WriteIntoUnwritablePlaceFailsWithLogLine) {
    LogCapture capture;
    fs::create_directories(_dir);
    fs::path blocker = _dir / "file";
    ASSERT_TRUE(FileIO::WriteAtomic(blocker, "x"));
    // A regular file where a folder should be.
    EXPECT_FALSE(FileIO::WriteAtomic(blocker / "child.json", "y"));
    EXPECT_EQ(capture.CountContaining(LogLevel::Error, "Cannot write"), 1);
}

}  // namespace
}  // namespace engine
