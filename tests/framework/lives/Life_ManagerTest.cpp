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
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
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

// The refill against the wall clock: what a manager starting in a stored state credits, shows
// and writes, and what its one-second routine does next.
TEST_F(Life_ManagerTest, RefillFollowsTheWallClockForwardBackAndAway) {
    struct Case {
        const char* name;
        int lives;
        std::chrono::seconds sinceStart;  // "LastCheckedTime" this long before now
        int charging;
        int livesAtStart;
        const char* textAtStart;
        std::chrono::seconds storedSinceStart;  // what "LastCheckedTime" then says, back from now
        std::chrono::seconds later;             // one more routine step this much later
        int livesLater;
        const char* textLater;
    };
    const Case cases[] = {
        {"ten minutes into an interval", 4, 10min, 1, 4, "20:00", 10min, 1s, 4, "19:59"},
        {"95 minutes away from 1 life", 1, 95min, 1, 4, "25:00", 5min, 25min, 5, "Full"},
        {"a day away", 2, 24h, 1, 5, "Full", 0s, 1s, 5, "Full"},
        {"clock set back two hours", 3, -2h, 1, 3, "30:00", 0s, 1s, 3, "29:59"},
        {"clock set back a little", 4, -30s, 1, 4, "30:00", 0s, 30min, 5, "Full"},
        {"bought above full, time away", 8, 3h, 0, 8, "Full", 0s, 1s, 8, "Full"},
        {"the interval ends on a step", 3, 29min + 59s, 1, 3, "00:01", 29min + 59s, 1s, 4, "30:00"},
        {"two hours in one step", 1, 29min, 1, 1, "01:00", 29min, 2h, 5, "Full"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::Reset();
        PlayerPrefs::SetInt("LifeHeart", c.lives);
        PlayerPrefs::SetInt("IsChargingInProgress", c.charging);
        PlayerPrefs::SetString("LastCheckedTime",
                               Life_Manager::FormatLocalTime(now - c.sinceStart));
        auto& lives = NewManager<Life_Manager>();
        Frame();  // Start: the catch-up
        EXPECT_EQ(Lives(), c.livesAtStart);
        EXPECT_EQ(lives.ChargingText(), c.textAtStart);
        if (c.livesAtStart < 5) {
            EXPECT_EQ(Checked(), Life_Manager::FormatLocalTime(now - c.storedSinceStart));
        }
        const auto start = now;
        now += c.later;
        Frames(61);  // one step of the routine
        EXPECT_EQ(Lives(), c.livesLater);
        EXPECT_EQ(lives.ChargingText(), c.textLater);
        EXPECT_EQ(Charging(), c.livesLater < 5 ? 1 : 0);
        now = start;
        engine::Object::Destroy(lives.gameObject());
        Frame();
    }
}

TEST_F(Life_ManagerTest, QuittingKeepsTheServedPartOfTheInterval) {
    // Short visits: each visit and each gap under 30 minutes still refill.
    PlayerPrefs::SetInt("LifeHeart", 4);
    PlayerPrefs::SetInt("IsChargingInProgress", 1);
    PlayerPrefs::SetString("LastCheckedTime", Life_Manager::FormatLocalTime(now));
    const auto intervalStart = now;
    {
        auto& lives = NewManager<Life_Manager>();
        Frame();
        now += 29min;
        lives.OnApplicationQuit();
        EXPECT_EQ(Checked(), Life_Manager::FormatLocalTime(intervalStart));
        engine::Object::Destroy(lives.gameObject());
        Frame();
    }
    now += 2min;
    auto& lives = NewManager<Life_Manager>();
    Frame();
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(lives.ChargingText(), "Full");
}

TEST_F(Life_ManagerTest, TimeInTheBackgroundIsCreditedOnReturn) {
    PlayerPrefs::SetInt("LifeHeart", 5);
    auto& lives = NewManager();
    Frame();
    lives.LifeMinus();
    lives.LifeMinus();
    EXPECT_EQ(lives.ChargingText(), "30:00");
    lives.OnApplicationPause(true);
    now += 1h + 10min;
    lives.OnApplicationPause(false);
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(lives.ChargingText(), "Full");
}

TEST_F(Life_ManagerTest, DisplayShowsCountCountdownAndPlusOnlyBelowFull) {
    auto* object = engine::GameObject::Create("Lives");
    auto* count = engine::GameObject::Create("Count", object)->AddComponent<engine::Text>();
    auto* time = engine::GameObject::Create("Time", object)->AddComponent<engine::Text>();
    auto* plus = engine::GameObject::Create("Plus", object);
    auto* button = object->AddComponent<engine::Button>();
    auto* lives = object->AddComponent<Life_Manager>();
    lives->Configure(count, time, plus, object);
    Frame();
    EXPECT_EQ(count->GetText(), "5");
    EXPECT_EQ(time->GetText(), "Full");
    EXPECT_FALSE(plus->ActiveSelf());
    EXPECT_FALSE(button->Interactable());

    lives->LifeMinus();
    EXPECT_EQ(count->GetText(), "4");
    EXPECT_TRUE(plus->ActiveSelf());
    EXPECT_TRUE(button->Interactable());
    now += 1s;
    Frames(61);
    EXPECT_EQ(time->GetText(), "29:59");
    now += 30min;
    Frames(61);
    EXPECT_EQ(count->GetText(), "5");
    EXPECT_EQ(time->GetText(), "Full");
    EXPECT_FALSE(plus->ActiveSelf());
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
