/*
 * Runs SaveGuard on real files and checks what becomes of the save, its backup and the copies kept
 * aside. A write goes ahead just when the reader accepts the new content; the old save, if
 * readable, then turns into save.bak. A read tries the save first and the backup second. What the
 * reader refuses, or what cannot be read at all, moves to a numbered ".damaged" name, so it is
 * neither lost nor taken for a good backup.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/io/FileIO.h"
#include "engine/io/SaveGuard.h"
#include "engine/log/Log.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// Stands in for a record format: readable content starts with "ok:".
struct Probe {
    // Holds the content last accepted and stays as it was on a refusal, so a test can tell which
    // copy was read.
    std::string read;
    bool operator()(std::string_view s) {
        // Searching backwards from position 0 can match just at the start, which makes this a
        // prefix test. Content shorter than the prefix, such as "ok", is refused.
        if (s.rfind("ok:", 0) != 0) return false;
        read = std::string(s);
        return true;
    }
};

class SaveGuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = fs::temp_directory_path() /
               ("tt-saveguard-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_dir);
        fs::create_directories(_dir);
    }
    void TearDown() override { fs::remove_all(_dir); }

    fs::path File(const std::string& name) const { return _dir / name; }
    std::string Read(const std::string& name) const {
        // A missing file gets a text of its own because an empty file is one of the damaged cases
        // and must look different.
        return FileIO::Read(File(name)).value_or("<missing>");
    }
    // Goes past SaveGuard, so the content is not checked and no backup is made. A failed assertion
    // here leaves this helper, not the calling test.
    void Put(const std::string& name, std::string_view content) const {
        ASSERT_TRUE(FileIO::WriteAtomic(File(name), content));
    }
    // Counts names that begin with the given text: "save" also matches save.bak and the copies
    // kept aside.
    int CountLike(const std::string& name) const {
        int n = 0;
        for (auto& e : fs::directory_iterator(_dir))
            n += e.path().filename().string().rfind(name, 0) == 0 ? 1 : 0;
        return n;
    }
    bool Write(std::string_view content) {
        return SaveGuard::Write(File("save"), content, Probe{});
    }
    SaveGuard::Source ReadBack() {
        // A fresh probe keeps content from an earlier read from passing as the result of this one.
        // With std::ref the text lands in _probe even if the reader is copied on its way.
        _probe = Probe{};
        return SaveGuard::Read(File("save"), std::ref(_probe));
    }

    fs::path _dir;
    Probe _probe;
};

TEST_F(SaveGuardTest, EveryReplaceKeepsThePreviousCopyAsBackup) {
    ASSERT_TRUE(Write("ok:1"));
    // The first write has nothing to replace, so it leaves no backup.
    EXPECT_EQ(Read("save.bak"), "<missing>");
    ASSERT_TRUE(Write("ok:2"));
    ASSERT_TRUE(Write("ok:3"));
    EXPECT_EQ(Read("save"), "ok:3");
    EXPECT_EQ(Read("save.bak"), "ok:2");
    EXPECT_EQ(ReadBack(), SaveGuard::Source::Main);
    EXPECT_EQ(_probe.read, "ok:3");
}

// The backup is the replaced file itself under its second name, so after a save the two are
// different files: damage done to the save in place leaves the backup whole. A save reached
// through a symbolic link is backed up as a copy.
TEST_F(SaveGuardTest, TheBackupIsAFileOfItsOwn) {
    ASSERT_TRUE(Write("ok:1"));
    ASSERT_TRUE(Write("ok:2"));
    struct stat save {
    }, backup{};
    ASSERT_EQ(::stat(File("save").c_str(), &save), 0);
    ASSERT_EQ(::stat(File("save.bak").c_str(), &backup), 0);
    // Different inodes and a link count of 1 show that the two names do not share one file.
    EXPECT_NE(save.st_ino, backup.st_ino);
    EXPECT_EQ(backup.st_nlink, 1u);
    {
        // Mode "r+" writes into the existing file without emptying it, so "ok:2" becomes "XX:2"
        // under the same inode. A backup sharing that inode would be damaged with it.
        FILE* f = std::fopen(File("save").c_str(), "r+");
        ASSERT_NE(f, nullptr);
        std::fputs("XX", f);
        std::fclose(f);
    }
    EXPECT_EQ(Read("save.bak"), "ok:1");
    EXPECT_EQ(ReadBack(), SaveGuard::Source::Backup);
    EXPECT_EQ(_probe.read, "ok:1");

    Put("elsewhere", "ok:linked");
    fs::remove(File("save"));
    fs::create_symlink(File("elsewhere"), File("save"));
    ASSERT_TRUE(Write("ok:3"));
    EXPECT_EQ(Read("save"), "ok:3");
    EXPECT_EQ(Read("save.bak"), "ok:linked");
    EXPECT_FALSE(fs::is_symlink(File("save.bak")));
    // The save replaced the link itself and did not write through it, so the file it pointed to
    // keeps its content.
    EXPECT_EQ(Read("elsewhere"), "ok:linked");
    EXPECT_EQ(CountLike("save.bak"), 1);  // no temporary left behind
}

TEST_F(SaveGuardTest, UnreadableFileIsKeptAsideAndTheBackupRead) {
    // An empty file, a cut-off prefix, foreign text and zero bytes: the reader refuses all four.
    for (const std::string& damaged :
         std::vector<std::string>{"", "ok", "garbage", std::string(3, '\0')}) {
        SCOPED_TRACE(damaged);
        fs::remove_all(_dir);
        ASSERT_TRUE(Write("ok:old"));
        ASSERT_TRUE(Write("ok:new"));
        Put("save", damaged);
        LogCapture log;
        EXPECT_EQ(ReadBack(), SaveGuard::Source::Backup);
        EXPECT_EQ(_probe.read, "ok:old");
        EXPECT_EQ(Read("save.damaged-1"), damaged);
        EXPECT_EQ(log.CountContaining(LogLevel::Warning, "is unreadable; kept aside"), 1);
        EXPECT_EQ(log.CountContaining(LogLevel::Warning, "restored from its backup"), 1);

        // The next save must not turn the good backup into a copy of the damage.
        ASSERT_TRUE(Write("ok:next"));
        EXPECT_EQ(Read("save.bak"), "ok:old");
    }
}

// What stands in place of the save: each must read as a damaged file, without an exception
// and without waiting, be kept (moved aside, not replaced by the backup) and let saves go on.
TEST_F(SaveGuardTest, FileThatCannotBeReadIsKeptAsideLikeADamagedOne) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* reason;
    };
    const Case cases[] = {
        {"folder", [](const fs::path& p) { fs::create_directory(p); }, "a folder"},
        {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "a FIFO"},
        // Reading a process's memory at address 0 fails with EIO.
        {"EIO", [](const fs::path& p) { fs::create_symlink("/proc/self/mem", p); },
         "Input/output error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(_dir);
        ASSERT_TRUE(Write("ok:old"));
        ASSERT_TRUE(Write("ok:new"));
        // The name has to be free first: making a folder, a FIFO or a link fails where a file
        // already exists.
        fs::remove(File("save"));
        c.make(File("save"));
        LogCapture log;
        EXPECT_EQ(ReadBack(), SaveGuard::Source::Backup);
        EXPECT_EQ(_probe.read, "ok:old");
        EXPECT_EQ(log.CountContaining(LogLevel::Warning, "cannot be read"), 1);
        EXPECT_EQ(log.CountContaining(LogLevel::Warning, c.reason), 1);
        // What was moved may not be readable even now, so the test asks whether the name is taken
        // and not what it holds.
        EXPECT_TRUE(FileIO::Occupied(File("save.damaged-1")));
        ASSERT_TRUE(Write("ok:next"));
        EXPECT_EQ(Read("save"), "ok:next");
        EXPECT_EQ(Read("save.bak"), "ok:old");
    }
}

TEST_F(SaveGuardTest, SomethingUnreadableFoundWhenSavingIsKeptAsideNotOverwritten) {
    ASSERT_TRUE(Write("ok:1"));
    ASSERT_TRUE(Write("ok:2"));
    Put("save", "foreign");
    ASSERT_TRUE(Write("ok:3"));
    EXPECT_EQ(Read("save"), "ok:3");
    // "foreign" took the place of ok:2 and went aside during the write, so the backup stays at
    // ok:1, the last readable content that was replaced.
    EXPECT_EQ(Read("save.bak"), "ok:1");
    EXPECT_EQ(Read("save.damaged-1"), "foreign");

    fs::remove(File("save"));
    ASSERT_EQ(::mkfifo(File("save").c_str(), 0600), 0);
    ASSERT_TRUE(Write("ok:4"));  // returns: nothing waits for a writer on the FIFO
    EXPECT_EQ(Read("save"), "ok:4");
    // Number 1 already holds "foreign", so the FIFO gets the next one.
    EXPECT_TRUE(FileIO::Occupied(File("save.damaged-2")));
}

TEST_F(SaveGuardTest, ContentItsReaderWouldRefuseIsNotWritten) {
    ASSERT_TRUE(Write("ok:1"));
    LogCapture log;
    EXPECT_FALSE(Write("broken"));
    EXPECT_EQ(Read("save"), "ok:1");
    // The refusal comes before any file is touched. Had ok:1 been set aside first, a backup would
    // exist now.
    EXPECT_EQ(Read("save.bak"), "<missing>");
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "would not read back"), 1);
}

TEST_F(SaveGuardTest, MissingFileWithoutBackupIsSilentAndDamagedBothAreKept) {
    LogCapture log;
    // A first start looks like this, with neither save nor backup, and must not log a warning.
    EXPECT_EQ(ReadBack(), SaveGuard::Source::None);
    EXPECT_TRUE(log.Entries().empty());

    Put("save", "bad main");
    Put("save.bak", "bad backup");
    EXPECT_EQ(ReadBack(), SaveGuard::Source::None);
    EXPECT_EQ(Read("save.damaged-1"), "bad main");
    EXPECT_EQ(Read("save.bak.damaged-1"), "bad backup");
    // The two damaged copies are the only names left, so both files were moved and not copied.
    EXPECT_EQ(CountLike("save"), 2);
}

TEST_F(SaveGuardTest, MissingMainFallsBackToTheBackup) {
    ASSERT_TRUE(Write("ok:1"));
    ASSERT_TRUE(Write("ok:2"));
    fs::remove(File("save"));
    // The save held ok:2 and the backup ok:1, so losing the save takes the reader back by one
    // write.
    EXPECT_EQ(ReadBack(), SaveGuard::Source::Backup);
    EXPECT_EQ(_probe.read, "ok:1");
}

}  // namespace
}  // namespace engine
