/*
 * Runs CSVLoader against real files in a throwaway folder and checks the rows it returns, the text
 * it leaves on disk and the lines it logs. Creating a loader already has effects: it copies the
 * resource when no file exists and appends rows the file lacks. A test therefore prepares the file
 * and the resource first and creates the loader afterwards. The data path and the resource root
 * are process-wide, so SetUp points both into the folder and TearDown resets them for whatever
 * test runs next.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/io/FileIO.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "framework/collection/CSVLoader.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using Rows = std::vector<LevelInfo>;

// A data folder and an assets folder of its own, with a small "Unlock_Image" resource.
class CSVLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep runs that go on side by side apart: process 812
        // gets a folder starting with tt-csv-812- and ending in the name of its test.
        _dir = fs::temp_directory_path() /
               ("tt-csv-" + std::to_string(::getpid()) + "-" + info->name());
        // A run that crashed before TearDown may have left this folder behind, and an old
        // Unlock_Image.csv in it would pass for the player's file.
        fs::remove_all(_dir);
        engine::Application::SetPersistentDataPath(_dir / "data");
        engine::Resources::SetRoot(_dir / "assets");
        SetResource("image,clear\n1,0\n2,0\n3,0\n");
    }
    void TearDown() override {
        fs::remove_all(_dir);
        engine::Resources::Reset();
        engine::Application::Reset();
    }
    // A failed ASSERT returns from this helper only, not from the calling test. Call it before the
    // loader is created, as the constructor is what compares the resource with the file.
    void SetResource(std::string_view text) {
        ASSERT_TRUE(engine::FileIO::WriteAtomic(_dir / "assets" / "Unlock_Image.csv", text));
    }
    fs::path File() const { return _dir / "data" / "Unlock_Image.csv"; }
    // A missing file reads as a marker text, so it cannot be mistaken for an empty one in a
    // comparison.
    std::string Read(const fs::path& p) const {
        return engine::FileIO::Read(p).value_or("<missing>");
    }
    void Put(std::string_view text) const {
        ASSERT_TRUE(engine::FileIO::WriteAtomic(File(), text));
    }
    // Counts files moved aside, known by ".damaged-" in their names. The data folder has to exist,
    // because directory_iterator throws on a missing one.
    int KeptAside() const {
        int n = 0;
        for (auto& e : fs::directory_iterator(_dir / "data"))
            n += e.path().filename().string().find(".damaged-") != std::string::npos;
        return n;
    }

    fs::path _dir;
};

TEST_F(CSVLoaderTest, FirstUseCopiesTheResourceAndLaterUsesKeepTheFile) {
    // Has to exist before the loader, whose constructor logs the copy.
    engine::LogCapture log;
    CSVLoader loader;
    EXPECT_EQ(loader.GetSavePath(), File().generic_string());
    EXPECT_EQ(Read(File()), "image,clear\n1,0\n2,0\n3,0\n");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             "Initial CSV file copied to " + File().generic_string()));
    // Makes the file differ from the resource. If the second loader copied again, row 2 would come
    // back as 0.
    loader.UpdateLevelClearStatus(2, true);
    CSVLoader again;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             "CSV file already exists at " + File().generic_string()));
    EXPECT_EQ(again.LoadCSV(), (Rows{{1, 0}, {2, 1}, {3, 0}}));
}

TEST_F(CSVLoaderTest, MissingResourceGivesNoFileAndNoRows) {
    fs::remove(_dir / "assets" / "Unlock_Image.csv");
    engine::LogCapture log;
    CSVLoader loader;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "CSV file not found in Resources folder: Unlock_Image"));
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_TRUE(loader.LoadCSV().empty());
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Error, "Error reading CSV file: "), 1);
    loader.UpdateLevelClearStatus(1, true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Level 1 not found in the CSV file"));
    EXPECT_FALSE(fs::exists(File()));
}

// Damaged lines of every kind are skipped with a warning and reading goes on, so the next
// rewrite keeps every readable row (a non-numeric field used to end the read there).
TEST_F(CSVLoaderTest, DamagedLinesAreSkippedAndEveryReadableRowKept) {
    Put("anything at all\n1,1\n\n2,1,\nx,1\n3, 1\n4,one\n5;1\n +6 "
        ",-0\n7,1,0\n8,99999999999\n9,1\n");
    engine::LogCapture log;
    CSVLoader loader;
    Rows rows = loader.LoadCSV();
    // The resource's row 2 came back at the end (its old line was damaged).
    EXPECT_EQ(rows, (Rows{{1, 1}, {3, 1}, {6, 0}, {9, 1}, {2, 0}}));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Info, "Read 12 lines from " + File().generic_string()));
    for (const char* bad :
         {"Invalid data in line 2: ", "Invalid data in line 3: 2,1,", "Invalid data in line 4: x,1",
          "Invalid data in line 6: 4,one", "Invalid data in line 7: 5;1",
          "Invalid data in line 9: 7,1,0", "Invalid data in line 10: 8,99999999999"}) {
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, bad)) << bad;
    }
    // Rows 1, 3, 6 and 9 are read first. The resource lists 1, 2 and 3, so row 2 is appended and
    // the next read gives five.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Loaded 4 level infos"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Loaded 5 level infos"));
    loader.UpdateLevelClearStatus(3, false);
    // The header is rewritten and the damaged lines are gone.
    EXPECT_EQ(Read(File()), "image,clear\n1,1\n3,0\n6,0\n9,1\n2,0\n");
}

TEST_F(CSVLoaderTest, MarkingFindsTheFirstRowAndRewritesEveryTime) {
    Put("image,clear\n1,0\n2,0\n2,0\n3,0\n");
    CSVLoader loader;
    engine::LogCapture log;
    loader.UpdateLevelClearStatus(2, true);
    loader.UpdateLevelClearStatus(2, true);
    // Marking a level that is already cleared still saves, hence two updates and two saves. Of the
    // two rows for level 2 only the first changes.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Updated level 2 clear status to cleared"), 2);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Info, "Saved 4 level infos to "), 2);
    EXPECT_EQ(Read(File()), "image,clear\n1,0\n2,1\n2,0\n3,0\n");
    loader.UpdateLevelClearStatus(7, true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Level 7 not found in the CSV file"));
    // The count stays at 2 because an unknown level is reported without writing the file.
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Info, "Saved "), 2);
    loader.UpdateLevelClearStatus(2, false);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Info, "Updated level 2 clear status to not cleared"));
    loader.ResetAllLevelsClearStatus();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Reset clear status of all 4 levels to 0"));
    EXPECT_EQ(Read(File()), "image,clear\n1,0\n2,0\n2,0\n3,0\n");
}

// An update that ships more levels adds their rows; the player's rows stay as they are.
TEST_F(CSVLoaderTest, NewPicturesOfAnUpdateAreAppendedWithoutTouchingTheRest) {
    Put("image,clear\n3,1\n1,1\n2,0\n");
    SetResource("image,clear\n1,0\n2,0\n3,0\n4,0\n5,0\n");
    engine::LogCapture log;
    CSVLoader loader;
    // Rows are matched by number, not by position: 3, 1 and 2 keep their order and flags, and only
    // 4 and 5 go to the end.
    EXPECT_EQ(Read(File()), "image,clear\n3,1\n1,1\n2,0\n4,0\n5,0\n");
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Info, "Added 2 new pictures to " + File().generic_string()));
    CSVLoader again;
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Info, "new pictures"), 1);
}

// Every rewrite is atomic and keeps the previous copy; a file cut short or unreadable is kept
// aside and the backup read instead, also when the damaged file was already moved away.
TEST_F(CSVLoaderTest, DamagedFileFallsBackToTheBackup) {
    // The cuts fall inside row 2 and also exactly at a line end. The fourth text has only
    // well-formed lines but lacks row 3, so good lines alone do not save a file from being
    // replaced here.
    for (std::string damage :
         {std::string(""), std::string("image,clear\n1,1\n2,"), std::string("image,clear\n1,1\n2"),
          std::string("image,clear\n1,1\n2,0\n"), std::string(40, '\0'),
          std::string("garbage\n\x01\x02\n###\n")}) {
        // Some of these texts do not print, so a failure is labelled by length; the lengths 0, 18,
        // 17, 20, 40 and 15 all differ.
        SCOPED_TRACE(damage.size());
        // Files kept aside in an earlier round would otherwise add to the count of 1 expected
        // below.
        fs::remove_all(_dir / "data");
        {
            CSVLoader loader;
            loader.UpdateLevelClearStatus(1, true);
            loader.UpdateLevelClearStatus(3, true);
        }
        // The backup is one save behind: marking level 3 wrote "3,1" and left the text from before
        // it as the backup. Falling back therefore costs the mark on level 3 but keeps the one on
        // level 1.
        EXPECT_EQ(Read(fs::path(File()) += ".bak"), "image,clear\n1,1\n2,0\n3,0\n");
        Put(damage);
        engine::LogCapture log;
        CSVLoader loader;
        EXPECT_EQ(loader.LoadCSV(), (Rows{{1, 1}, {2, 0}, {3, 0}}));
        EXPECT_EQ(KeptAside(), 1);
        loader.UpdateLevelClearStatus(2, true);
        EXPECT_EQ(Read(File()), "image,clear\n1,1\n2,1\n3,0\n");
        // A later start finds no file beside the kept copy: it starts from the backup.
        fs::remove(File());
        CSVLoader later;
        // One save behind again: the mark on level 2 went with the removed file.
        EXPECT_EQ(later.LoadCSV(), (Rows{{1, 1}, {2, 0}, {3, 0}}));
    }
}

TEST_F(CSVLoaderTest, ReadableMeansWholeAndNotAllDamaged) {
    struct Case {
        const char* text;
        bool readable;
    };
    for (const Case& c : std::vector<Case>{{"image,clear\n1,0\n", true},
                                           {"image,clear\n1,0", true},
                                           {"image,clear\n", true},
                                           {"image,clear\r\n", true},
                                           {"image,clear", false},
                                           {"image,clear\n1,", false},
                                           {"image,clear\nx\ny\n", false},
                                           {"???\n", false},
                                           {"", false}}) {
        EXPECT_EQ(CSVLoader::IsReadable(c.text), c.readable) << c.text;
    }
}

TEST_F(CSVLoaderTest, ParsesIntegersLikeTheFileWasWritten) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // One sign and surrounding spaces are allowed, and the whole text must be used up. 2147483648
    // is one more than a 32-bit integer holds, so it gives no value instead of wrapping round.
    for (const Case& c : std::vector<Case>{{"12", 12},
                                           {" 7 ", 7},
                                           {"+3", 3},
                                           {"-4", -4},
                                           {"", std::nullopt},
                                           {"1.5", std::nullopt},
                                           {"++1", std::nullopt},
                                           {"0x1", std::nullopt},
                                           {"2147483648", std::nullopt}}) {
        EXPECT_EQ(CSVLoader::ParseInt(c.text), c.value) << c.text;
    }
}

}  // namespace
}  // namespace corvane
