#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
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
        PlayerPrefs::Reset();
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
    PlayerPrefs::SetFloat("odd", -INFINITY);
    PlayerPrefs::SetString("CurrentLanguage", "Japanese \xe6\x97\xa5\xe6\x9c\xac");
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::Save();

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
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        ASSERT_TRUE(FileIO::WriteAtomic(_file, c.content));
        LogCapture log;
        PlayerPrefs::Open(_file);
        EXPECT_EQ(log.CountContaining(LogLevel::Warning, "is damaged"), 1);
        EXPECT_EQ(PlayerPrefs::GetInt("a", -1), c.keepsA ? 1 : -1);
        EXPECT_FALSE(PlayerPrefs::HasKey("b"));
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

}  // namespace
}  // namespace engine
