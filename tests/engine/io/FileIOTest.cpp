/*
 * Tests the file functions on real files in a temporary folder: replacing content atomically,
 * reading with a reason for failure, and moving damaged files aside. Several tests put something
 * awkward in the way, such as a FIFO, a folder or a dangling link, since these can make plain file
 * calls block or mislead them. A failure is expected as a return value, and for a failed write
 * also as a log line.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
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
        // Process id and test name keep runs side by side out of each other's folder. The folder
        // is just cleared, not created, so the first test also shows that WriteAtomic makes
        // missing parent folders.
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
    // Both damaged files were called prefs. A second copy under the first one's name would have
    // destroyed "garbage".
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

// None of these may throw or wait: each is a failed read with its reason.
TEST_F(FileIOTest, ReadOfWhatIsNotAReadableFileFailsWithItsReason) {
    fs::create_directories(_dir);
    ASSERT_TRUE(FileIO::WriteAtomic(_dir / "plain", "text"));
    fs::create_directory(_dir / "folder");
    // A plain open of a FIFO for reading blocks until someone opens it for writing. Nobody does
    // here, so a reader that fails to look at the file type first would hang the test.
    ASSERT_EQ(::mkfifo((_dir / "fifo").c_str(), 0600), 0);
    struct Case {
        fs::path path;
        FileRead::Status status;
        const char* error;
    };
    const Case cases[] = {
        {_dir / "plain", FileRead::Status::Ok, ""},
        {_dir / "none", FileRead::Status::Missing, ""},
        {_dir / "folder", FileRead::Status::Failed, "a folder, not a file"},
        {_dir / "fifo", FileRead::Status::Failed, "a FIFO, not a file"},
        {"/dev/null", FileRead::Status::Failed, "a device, not a file"},
        {"/proc/self/mem", FileRead::Status::Failed, "Input/output error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        FileRead read = FileIO::ReadFile(c.path);
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.error, c.error);
        // Read gives the same empty result for a missing and a failed file; ReadFile is the call
        // that tells them apart.
        EXPECT_EQ(FileIO::Read(c.path).has_value(), c.status == FileRead::Status::Ok);
    }
    EXPECT_EQ(FileIO::ReadFile(_dir / "plain").content, "text");
}

TEST_F(FileIOTest, KeepAsideNeverReplacesAKeptCopy) {
    fs::create_directories(_dir);
    fs::path file = _dir / "save";
    // Past the thousandth copy too, where an upper bound would have to give in.
    for (int n = 1; n <= 1000; ++n) {
        // The kept copies are planted by hand under the names KeepAside gives out, each holding
        // its own number so that a replaced one would show.
        fs::path kept = file;
        kept += ".damaged-" + std::to_string(n);
        ASSERT_TRUE(FileIO::WriteAtomic(kept, std::to_string(n)));
    }
    // A dangling link is a kept copy as well.
    fs::path link = file;
    link += ".damaged-1001";
    // A check that follows links reports this name as free because the target does not exist.
    // Taking it would replace the link, so the expected number is 1002, not 1001.
    fs::create_symlink(_dir / "nowhere", link);
    ASSERT_TRUE(FileIO::WriteAtomic(file, "newest"));
    auto aside = FileIO::KeepAside(file);
    ASSERT_TRUE(aside.has_value());
    EXPECT_EQ(aside->filename().string(), "save.damaged-1002");
    EXPECT_EQ(FileIO::Read(*aside).value_or(""), "newest");
    EXPECT_EQ(FileIO::Read(_dir / "save.damaged-999").value_or(""), "999");
    EXPECT_EQ(FileIO::Read(_dir / "save.damaged-1000").value_or(""), "1000");
    EXPECT_TRUE(fs::is_symlink(link));
}

TEST_F(FileIOTest, WriteDoesNotWaitOnAFifoLeftAtItsTemporaryName) {
    fs::create_directories(_dir);
    fs::path file = _dir / "save";
    // WriteAtomic uses the file's name plus ".tmp" on its way. Opening a FIFO there for writing
    // would block until a reader came, so what is left at that name has to go first.
    ASSERT_EQ(::mkfifo((_dir / "save.tmp").c_str(), 0600), 0);
    ASSERT_TRUE(FileIO::WriteAtomic(file, "content"));
    EXPECT_EQ(FileIO::Read(file).value_or(""), "content");
    EXPECT_FALSE(FileIO::Occupied(_dir / "save.tmp"));
}

}  // namespace
}  // namespace engine
