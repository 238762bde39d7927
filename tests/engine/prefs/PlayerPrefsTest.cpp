/*
 * Tests a store of ints, floats and strings that lives in process-wide state and is kept in a JSON
 * file. The fixture clears that state and gives each test an empty temporary folder; a test then
 * sets values, saves, opens the file again and checks what came back. Later tests plant damaged,
 * unreadable or rule-breaking files before Open, then check the values, the logged warnings and
 * the copies left on disk. Open ties the store to a path, so a Save without it has nowhere to
 * write.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/io/FileIO.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store is static, so values set by an earlier test in the same process would
        // otherwise show up in this one.
        PlayerPrefs::Reset();
        // The process id and test name keep parallel runs apart. Ids get reused, so the folder is
        // wiped before it is created.
        _dir = fs::temp_directory_path() /
               ("tt-prefs-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        _file = _dir / PlayerPrefs::FileName;
    }
    void TearDown() override {
        PlayerPrefs::Reset();
        fs::remove_all(_dir);
    }
    fs::path _dir;
    fs::path _file;
};

TEST_F(PlayerPrefsTest, TypedValuesWithDefaultsInMemory) {
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString("missing", "x"), "x");
    PlayerPrefs::SetInt("n", 3);
    PlayerPrefs::SetFloat("f", 0.25f);
    PlayerPrefs::SetString("s", "hi");
    EXPECT_EQ(PlayerPrefs::GetInt("n"), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("s"), "hi");
    // Another type under the key reads as the default; setting replaces the type.
    EXPECT_EQ(PlayerPrefs::GetFloat("n", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("n", "d"), "d");
    PlayerPrefs::SetString("n", "now text");
    EXPECT_EQ(PlayerPrefs::GetInt("n", 9), 9);
    EXPECT_TRUE(PlayerPrefs::HasKey("n"));
    PlayerPrefs::DeleteKey("n");
    EXPECT_FALSE(PlayerPrefs::HasKey("n"));
    PlayerPrefs::Save();  // no file: nothing to write, nothing to fail
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("s"));
}

TEST_F(PlayerPrefsTest, ValuesSurviveARestart) {
    PlayerPrefs::Open(_file);
    PlayerPrefs::SetInt("LifeHeart", 5);
    PlayerPrefs::SetInt("min", INT32_MIN);
    PlayerPrefs::SetFloat("volume", 0.1f);
    // JSON has no literal for infinity, so the file must carry this float some other way. The
    // comparisons after the reload are exact, for 0.1f as well.
    PlayerPrefs::SetFloat("odd", -INFINITY);
    PlayerPrefs::SetString("CurrentLanguage", "Japanese \xe6\x97\xa5\xe6\x9c\xac");
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::Save();

    // Empties the memory, so the values read after the next Open can only come from the file.
    PlayerPrefs::Reset();
    EXPECT_FALSE(PlayerPrefs::HasKey("LifeHeart"));
    LogCapture log;
    PlayerPrefs::Open(_file);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(PlayerPrefs::GetInt("LifeHeart"), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("min"), INT32_MIN);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetFloat("odd"), -INFINITY);
    EXPECT_EQ(PlayerPrefs::GetString("CurrentLanguage"), "Japanese \xe6\x97\xa5\xe6\x9c\xac");
    // HasKey tells a stored empty string from a missing key; reading it with an empty default
    // would not.
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));

    // A deletion is saved too.
    PlayerPrefs::DeleteKey("LifeHeart");
    PlayerPrefs::Save();
    PlayerPrefs::Open(_file);
    EXPECT_FALSE(PlayerPrefs::HasKey("LifeHeart"));
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
}

TEST_F(PlayerPrefsTest, MissingFileGivesDefaultsAndAWarning) {
    LogCapture log;
    PlayerPrefs::Open(_file);
    EXPECT_EQ(PlayerPrefs::GetInt("LifeHeart", 5), 5);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "PlayerPrefs"), 1);
}

TEST_F(PlayerPrefsTest, DamagedFileGivesDefaultsAndIsKeptAside) {
    const std::string good = R"({"ints": {"a": 1}, "floats": {}, "strings": {"s": "x"}})";
    struct Case {
        const char* name;
        std::string content;
        bool keepsA;  // the readable entry survives
    };
    // The truncated case keeps 27 of 55 characters, ending right after "floats". The entry a = 1
    // is complete in that text, yet nothing is salvaged from a file that does not parse. Single
    // entries survive only when the whole file parses, as in the last case.
    const Case cases[] = {
        {"empty", "", false},
        {"blank", " \n", false},
        {"truncated", good.substr(0, good.size() / 2), false},
        {"garbage", "\x01\xff not json at all", false},
        {"not an object", "[1, 2, 3]", false},
        {"wrong section type", R"({"ints": [1], "strings": {"s": "x"}})", false},
        {"bad entries", R"({"ints": {"a": 1, "b": "two", "c": 1e40, "d": 4294967296},
                          "floats": {"f": "soft"}, "strings": {"s": 5}})",
         true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round expects the name .damaged-1 and no backup to fall back on, so nothing from
        // the previous round's files may remain.
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        ASSERT_TRUE(FileIO::WriteAtomic(_file, c.content));
        LogCapture log;
        PlayerPrefs::Open(_file);
        EXPECT_EQ(log.CountContaining(LogLevel::Warning, "is damaged"), 1);
        EXPECT_EQ(PlayerPrefs::GetInt("a", -1), c.keepsA ? 1 : -1);
        EXPECT_FALSE(PlayerPrefs::HasKey("b"));
        // 4294967296 is 2^32 and would wrap to 0 if narrowed to 32 bits. It has to count as a bad
        // entry and leave the default.
        EXPECT_EQ(PlayerPrefs::GetInt("d", -1), -1);
        fs::path aside = _file;
        aside += ".damaged-1";
        EXPECT_EQ(FileIO::Read(aside).value_or("<none>"), c.content);
        // The next save writes a fresh file and leaves the kept copy alone.
        PlayerPrefs::SetInt("after", 2);
        PlayerPrefs::Save();
        EXPECT_EQ(FileIO::Read(aside).value_or("<none>"), c.content);
        PlayerPrefs::Open(_file);
        EXPECT_EQ(PlayerPrefs::GetInt("after"), 2);
    }
}

TEST_F(PlayerPrefsTest, EverySaveKeepsThePreviousCopyAndADamagedFileFallsBackToIt) {
    PlayerPrefs::Open(_file);
    PlayerPrefs::SetInt("LifeHeart", 4);
    PlayerPrefs::Save();
    // The second save writes 3 and leaves the first save's 4 in the .bak file, so the fallback
    // below gives 4: damage costs one save, not everything.
    PlayerPrefs::SetInt("LifeHeart", 3);
    PlayerPrefs::Save();
    fs::path backup = _file;
    backup += ".bak";
    ASSERT_TRUE(FileIO::Exists(backup));
    for (const std::string& damage : {std::string(""), std::string("{\"ints\": {\"Life")}) {
        SCOPED_TRACE(damage);
        ASSERT_TRUE(FileIO::WriteAtomic(_file, damage));
        LogCapture log;
        PlayerPrefs::Open(_file);
        EXPECT_EQ(PlayerPrefs::GetInt("LifeHeart", -1), 4);
        EXPECT_EQ(log.CountContaining(LogLevel::Warning, "restored from its backup"), 1);
        // The next round expects 4 again, so this save must not put the damaged file, or the 3, in
        // the backup's place.
        PlayerPrefs::SetInt("LifeHeart", 3);
        PlayerPrefs::Save();
        // The backup is still the good copy, not the damage.
        EXPECT_NE(FileIO::Read(backup).value_or(""), damage);
    }
}

// A folder or a FIFO where the file should be: no exception, no wait, defaults or the backup.
TEST_F(PlayerPrefsTest, SomethingUnreadableInPlaceOfTheFileIsKeptAside) {
    for (bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "folder" : "fifo");
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        // Opening a FIFO for reading normally blocks until a writer appears, so a plain read would
        // hang here. The folder gets a child because a non-empty one cannot be replaced by a
        // simple remove or rename.
        if (folder)
            fs::create_directories(_file / "x");
        else
            ASSERT_EQ(::mkfifo(_file.c_str(), 0600), 0);
        LogCapture log;
        PlayerPrefs::Open(_file);
        EXPECT_EQ(log.CountContaining(LogLevel::Warning, "cannot be read"), 1);
        EXPECT_EQ(PlayerPrefs::GetInt("LifeHeart", 5), 5);
        PlayerPrefs::SetInt("LifeHeart", 2);
        PlayerPrefs::Save();
        PlayerPrefs::Open(_file);
        EXPECT_EQ(PlayerPrefs::GetInt("LifeHeart", 5), 2);
        fs::path aside = _file;
        aside += ".damaged-1";
        EXPECT_TRUE(FileIO::Occupied(aside));
    }
}

TEST_F(PlayerPrefsTest, ImpossibleIntReadsAsTheBackupsValueElseTheDefault) {
    PlayerPrefs::RequireInt("Hearts", [](int v) { return v >= 0; });
    struct Case {
        int stored;
        std::optional<int> backup;
        int read;  // -100: the key is gone, the caller's default applies
    };
    // In order: -3 breaks the rule and the backup's 4 replaces it; the backup's -1 breaks it too,
    // so the key is dropped; there is no backup, so it is dropped again; 9 is allowed and the
    // backup's 4 is ignored.
    const Case cases[] = {{-3, 4, 4}, {-3, -1, -100}, {-3, std::nullopt, -100}, {9, 4, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        if (c.backup) {
            ASSERT_TRUE(
                FileIO::WriteAtomic(fs::path(_file.string() + ".bak"),
                                    "{\"ints\": {\"Hearts\": " + std::to_string(*c.backup) + "}}"));
        }
        ASSERT_TRUE(FileIO::WriteAtomic(
            _file, "{\"ints\": {\"Hearts\": " + std::to_string(c.stored) + ", \"other\": 7}}"));
        LogCapture log;
        PlayerPrefs::Open(_file);
        EXPECT_EQ(PlayerPrefs::GetInt("Hearts", -100), c.read);
        // The backup has no such key, so this fails if one bad value makes Open take the whole
        // backup instead of replacing that key alone.
        EXPECT_EQ(PlayerPrefs::GetInt("other"), 7);
        EXPECT_EQ(log.CountContaining(LogLevel::Warning, "impossible value"),
                  c.read == c.stored ? 0 : 1);
    }
    // A rule that arrives after the file was read applies at once.
    PlayerPrefs::SetInt("Later", -5);
    PlayerPrefs::RequireInt("Later", [](int v) { return v >= 0; });
    EXPECT_FALSE(PlayerPrefs::HasKey("Later"));
}

}  // namespace
}  // namespace engine
