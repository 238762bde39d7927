/*
 * Follows a save through SaveGuard's three places: the main file, its .bak copy and the .damaged-1
 * copies set aside. A caller-supplied check decides whether content is readable. Write keeps a
 * readable main file as the backup before replacing it, while Read tries the main file, then the
 * backup, and reports which one served. Files are planted directly with Put to imitate damage.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "framework/services/TempStorage.h"
#include "framework/services/save/SaveGuard.h"

namespace corvane {
namespace {

// Stands in for a record format: readable content starts with "ok:".
struct Probe {
    std::string read;
    bool operator()(std::string_view s) {
        if (s.rfind("ok:", 0) != 0) return false;
        read = std::string(s);
        return true;
    }
};

class SaveGuardTest : public testing::TempStorage {
protected:
    bool Write(std::string_view content) {
        return SaveGuard::Write(File("save"), content, Probe{});
    }
    // The probe is passed by reference so that the accepted text lands in _probe, and it is
    // cleared first so that text from an earlier read can't satisfy a test.
    SaveGuard::Source ReadBack() {
        _probe = Probe{};
        return SaveGuard::Read(File("save"), std::ref(_probe));
    }
    Probe _probe;
};

TEST_F(SaveGuardTest, EveryReplaceKeepsThePreviousCopyAsBackup) {
    ASSERT_TRUE(Write("ok:1"));
    EXPECT_EQ(Read("save.bak"), "<missing>");
    ASSERT_TRUE(Write("ok:2"));
    ASSERT_TRUE(Write("ok:3"));
    EXPECT_EQ(Read("save"), "ok:3");
    EXPECT_EQ(Read("save.bak"), "ok:2");
    EXPECT_EQ(ReadBack(), SaveGuard::Source::Main);
    EXPECT_EQ(_probe.read, "ok:3");
}

TEST_F(SaveGuardTest, UnreadableFileIsKeptAsideAndTheBackupRead) {
    for (const std::string& damaged :
         std::vector<std::string>{"", "ok", "garbage", std::string(3, '\0')}) {
        SCOPED_TRACE(damaged);
        // An empty folder for each round makes the set-aside copy number 1 again.
        std::filesystem::remove_all(Root());
        ASSERT_TRUE(Write("ok:old"));
        ASSERT_TRUE(Write("ok:new"));
        Put("save", damaged);
        engine::LogCapture log;
        EXPECT_EQ(ReadBack(), SaveGuard::Source::Backup);
        EXPECT_EQ(_probe.read, "ok:old");
        EXPECT_EQ(Read("save.damaged-1"), damaged);
        EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "is unreadable; kept aside"), 1);
        EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "restored from its backup"), 1);

        // The next save must not turn the good backup into a copy of the damage.
        ASSERT_TRUE(Write("ok:next"));
        EXPECT_EQ(Read("save.bak"), "ok:old");
    }
}

TEST_F(SaveGuardTest, MissingFileWithoutBackupIsSilentAndDamagedBothAreKept) {
    engine::LogCapture log;
    EXPECT_EQ(ReadBack(), SaveGuard::Source::None);
    EXPECT_TRUE(log.Entries().empty());

    Put("save", "bad main");
    Put("save.bak", "bad backup");
    // Both files fail the check, so both are set aside and nothing is left to load.
    EXPECT_EQ(ReadBack(), SaveGuard::Source::None);
    EXPECT_EQ(Read("save.damaged-1"), "bad main");
    EXPECT_EQ(Read("save.bak.damaged-1"), "bad backup");
    EXPECT_EQ(CountLike("save"), 2);
}

TEST_F(SaveGuardTest, UnreadableFileFoundWhenSavingIsKeptAsideNotOverwritten) {
    ASSERT_TRUE(Write("ok:1"));
    ASSERT_TRUE(Write("ok:2"));
    Put("save", "foreign");
    // The foreign content has replaced ok:2, and it fails the check, so this write sets it aside
    // and leaves ok:1 as the backup.
    ASSERT_TRUE(Write("ok:3"));
    EXPECT_EQ(Read("save"), "ok:3");
    EXPECT_EQ(Read("save.bak"), "ok:1");
    EXPECT_EQ(Read("save.damaged-1"), "foreign");
}

TEST_F(SaveGuardTest, MissingMainFallsBackToTheBackup) {
    ASSERT_TRUE(Write("ok:1"));
    ASSERT_TRUE(Write("ok:2"));
    std::filesystem::remove(File("save"));
    EXPECT_EQ(ReadBack(), SaveGuard::Source::Backup);
    EXPECT_EQ(_probe.read, "ok:1");
}

}  // namespace
}  // namespace corvane
