#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/io/FileIO.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "framework/lives/Life_Manager.h"

namespace corvane {
namespace {

using engine::LogLevel;
using engine::PlayerPrefs;
using namespace std::chrono_literals;

// Counts display refreshes; a real display would redraw here.
class CountingLives : public Life_Manager {
public:
    int refreshes = 0;

protected:
    void UpdateLifeUI() override { ++refreshes; }
};

class Life_ManagerTest : public engine::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        now = Life_Manager::ParseLocalTime("2026-03-14 09:26:53").value();
        Life_Manager::SetClock([this] { return now; });
    }
    void TearDown() override {
        Life_Manager::SetClock(nullptr);
        EngineFixture::TearDown();
    }
    template <typename T = CountingLives>
    static T& NewManager(const char* name = "Lives") {
        return *engine::GameObject::Create(name)->AddComponent<T>();
    }
    static int Lives() { return PlayerPrefs::GetInt("LifeHeart", -99); }
    static std::string Checked() { return PlayerPrefs::GetString("LastCheckedTime", "absent"); }
    static int Charging() { return PlayerPrefs::GetInt("IsChargingInProgress", -99); }

    Life_Manager::Clock::time_point now;
};

TEST_F(Life_ManagerTest, LossesStartOneIntervalAndLaterLossesLeaveItRunning) {
    auto& lives = NewManager();
    EXPECT_EQ(lives.GetCurrentLife(), 5);  // fresh install
    EXPECT_FALSE(lives.IsChargingInProgress());
    lives.LifeMinus();
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(Checked(), "2026-03-14 09:26:53");
    EXPECT_EQ(Charging(), 1);
    EXPECT_EQ(lives.LastCheckedTime(), now);
    now += 10min;
    lives.LifeMinus();
    EXPECT_EQ(Lives(), 3);
    EXPECT_EQ(Checked(), "2026-03-14 09:26:53");
    EXPECT_EQ(lives.refreshes, 2);
    EXPECT_EQ(lives.ChargingInterval(), 30min);
}

TEST_F(Life_ManagerTest, NoLifeIsTakenAtZeroOrBelow) {
    for (int start : {0, -3}) {
        PlayerPrefs::SetInt("LifeHeart", start);
        auto& lives = NewManager();
        lives.LifeMinus();
        Life_Manager::TakeLifeOnLoss();
        EXPECT_EQ(Lives(), start);
        EXPECT_EQ(lives.refreshes, 0);
        EXPECT_FALSE(PlayerPrefs::HasKey("IsChargingInProgress"));
    }
}

TEST_F(Life_ManagerTest, SavesClampOrNotAndLifePlusStopsAtFull) {
    struct Case {
        int stored;
        void (*op)(Life_Manager&);
        int expected;
    };
    const Case cases[] = {
        {5, [](Life_Manager& m) { m.SaveLife(9); }, 5},
        {5, [](Life_Manager& m) { m.SaveLife(-2); }, 0},
        {5, [](Life_Manager& m) { m.SaveLifeWithoutClamp(9); }, 9},
        {5, [](Life_Manager& m) { m.LifePlus(); }, 5},
        {4, [](Life_Manager& m) { m.LifePlus(); }, 5},
        {8, [](Life_Manager& m) { m.LifePlus(); }, 8},
        {8, [](Life_Manager& m) { m.LifeMinus(); }, 7},
    };
    for (const auto& c : cases) {
        PlayerPrefs::Reset();
        PlayerPrefs::SetInt("LifeHeart", c.stored);
        c.op(NewManager<Life_Manager>());
        EXPECT_EQ(Lives(), c.expected) << "from " << c.stored;
    }
}

TEST_F(Life_ManagerTest, FirstLiveManagerIsTheInstanceUntilItGoes) {
    EXPECT_EQ(Life_Manager::Instance(), nullptr);
    auto& first = NewManager<Life_Manager>("First");
    auto& second = NewManager<Life_Manager>("Second");
    EXPECT_EQ(Life_Manager::Instance(), &first);
    engine::Object::Destroy(second.gameObject());
    Frame();
    EXPECT_EQ(Life_Manager::Instance(), &first);
    engine::Object::Destroy(first.gameObject());
    Frame();  // freed with its scene object
    EXPECT_EQ(Life_Manager::Instance(), nullptr);
    auto& next = NewManager();
    EXPECT_EQ(Life_Manager::Instance(), &next);
    Life_Manager::TakeLifeOnLoss();
    EXPECT_EQ(next.refreshes, 1);
}

TEST_F(Life_ManagerTest, LossWithoutAManagerUsesTheStoredIntervalState) {
    PlayerPrefs::SetInt("LifeHeart", 3);
    PlayerPrefs::SetInt("IsChargingInProgress", 1);
    PlayerPrefs::SetString("LastCheckedTime", "2026-03-14 09:00:00");
    Life_Manager::TakeLifeOnLoss();
    EXPECT_EQ(Lives(), 2);
    EXPECT_EQ(Checked(), "2026-03-14 09:00:00");

    PlayerPrefs::Reset();
    Life_Manager::TakeLifeOnLoss();
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(Checked(), "2026-03-14 09:26:53");
    EXPECT_EQ(Charging(), 1);
}

TEST_F(Life_ManagerTest, LastCheckedTimeReadsBackWhatItWroteAndFallsBackToNow) {
    const auto written = Life_Manager::FormatLocalTime(now + 1h + 7s);
    EXPECT_EQ(written, "2026-03-14 10:27:00");
    EXPECT_EQ(Life_Manager::ParseLocalTime(written), now + 1h + 7s);

    struct Case {
        const char* stored;
        bool warns;
    };
    const Case cases[] = {{"", true},
                          {"garbage", true},
                          {"3/14/2026 9:26:53 AM", true},
                          {"2026-13-01 00:00:00", true},
                          {"2026-03-14 09:26:53 trailing", true},
                          {"2026-03-14 09:26:53", false}};
    for (const auto& c : cases) {
        engine::LogCapture log;
        PlayerPrefs::SetString("LastCheckedTime", c.stored);
        EXPECT_EQ(Life_Manager::ReadLastCheckedTime(), now) << c.stored;
        EXPECT_EQ(log.CountContaining(LogLevel::Warning, "LastCheckedTime"), c.warns ? 1 : 0)
            << c.stored;
    }
    PlayerPrefs::DeleteKey("LastCheckedTime");
    engine::LogCapture quiet;
    EXPECT_EQ(Life_Manager::ReadLastCheckedTime(), now);
    EXPECT_TRUE(quiet.Entries().empty());
}

TEST_F(Life_ManagerTest, ManagerLoadsTheRunningIntervalFromTheStore) {
    PlayerPrefs::SetString("LastCheckedTime", "2026-03-14 09:00:00");
    PlayerPrefs::SetInt("IsChargingInProgress", 1);
    auto& lives = NewManager<Life_Manager>();
    EXPECT_TRUE(lives.IsChargingInProgress());
    EXPECT_EQ(lives.LastCheckedTime(), now - 26min - 53s);
    lives.LifeMinus();
    EXPECT_EQ(Checked(), "2026-03-14 09:00:00");
}

// A life taken or given reaches the file at once, not at quit: a crash must not give it back.
// A negative count in the file is damage (above five is fine: bought lives).
TEST_F(Life_ManagerTest, LivesReachTheFileAtOnceAndANegativeCountIsDamage) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("tt-lives-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::path file = dir / "prefs.json";
    PlayerPrefs::Open(file);
    auto& lives = NewManager();
    lives.LifeMinus();
    PlayerPrefs::Open(file);  // what a restart after a crash would read
    EXPECT_EQ(Lives(), 4);
    lives.LifePlus();
    PlayerPrefs::Open(file);
    EXPECT_EQ(Lives(), 5);
    Life_Manager::TakeLifeOnLoss();
    PlayerPrefs::Open(file);
    EXPECT_EQ(Lives(), 4);

    for (const auto& [stored, read] : std::vector<std::pair<int, int>>{{-2, 5}, {8, 8}}) {
        ASSERT_TRUE(engine::FileIO::WriteAtomic(
            file, "{\"ints\": {\"LifeHeart\": " + std::to_string(stored) + "}}"));
        fs::remove(fs::path(file.string() + ".bak"));
        PlayerPrefs::Open(file);
        EXPECT_EQ(lives.GetCurrentLife(), read) << stored;
    }
    PlayerPrefs::Reset();
    fs::remove_all(dir);
}

}  // namespace
}  // namespace corvane
