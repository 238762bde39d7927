// The two lives buttons on their own: taking a life for leaving, and the trade's failure lines.
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/lives/LIfe_call.h"
#include "framework/lives/Life_Manager.h"
#include "framework/lives/Life_home.h"

namespace corvane {
namespace {

using engine::LogLevel;
using engine::PlayerPrefs;

class LivesButtonsTest : public engine::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Life_Manager::SetClock(
            [] { return Life_Manager::ParseLocalTime("2026-07-01 12:00:00").value(); });
    }
    void TearDown() override {
        Life_Manager::SetClock(nullptr);
        EngineFixture::TearDown();
    }
};

TEST_F(LivesButtonsTest, LeavingTakesALifeRestartsTheIntervalAndSaysSo) {
    auto* home = engine::GameObject::Create("Home")->AddComponent<Life_home>();
    int left = 0;
    auto sub = Life_home::OnLifeTaken().Subscribe([&] { ++left; });
    PlayerPrefs::SetInt("IsChargingInProgress", 1);
    PlayerPrefs::SetString("LastCheckedTime", "2026-07-01 11:50:00");
    engine::LogCapture log;
    home->Life_home_go();
    EXPECT_EQ(PlayerPrefs::GetInt("LifeHeart", -1), 4);
    EXPECT_EQ(PlayerPrefs::GetString("LastCheckedTime"), "2026-07-01 12:00:00");
    EXPECT_EQ(PlayerPrefs::GetInt("IsChargingInProgress"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Life decreased. Current life: 4"));
    EXPECT_EQ(left, 1);

    PlayerPrefs::SetInt("LifeHeart", 0);
    home->Life_home_go();
    EXPECT_EQ(PlayerPrefs::GetInt("LifeHeart", -1), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "No life left to decrease."));
    EXPECT_EQ(left, 1);
    Life_home::OnLifeTaken().Unsubscribe(sub);
}

TEST_F(LivesButtonsTest, TooLittleGoldOpensItsPopupOrSaysWhyNot) {
    struct Case {
        const char* name;
        engine::Prefab prefab;
        const char* error;
    };
    const Case cases[] = {
        {"no template", nullptr, "gold_plz 프리팹이 할당되지 않았습니다."},
        {"no popup on it", [](engine::GameObject& o) { o.AddComponent<engine::RectTransform>(); },
         "Popup component not found on gold_plz_prefab."},
    };
    for (const auto& c : cases) {
        auto* heart = engine::GameObject::Create("Heart");
        auto* trade = engine::GameObject::Create("Buy", heart)->AddComponent<LIfe_call>();
        trade->Configure(c.prefab, heart);
        engine::LogCapture log;
        trade->life_full();  // no gold manager: a balance of 0
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << c.name;
        EXPECT_TRUE(log.Contains(LogLevel::Info, "골드가 부족합니다. 현재 골드: 0")) << c.name;
        EXPECT_EQ(PlayerPrefs::GetInt("LifeHeart", 5), 5) << c.name;
    }
}

}  // namespace
}  // namespace corvane
