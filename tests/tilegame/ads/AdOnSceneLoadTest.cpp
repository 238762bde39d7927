// The scene visit counter: counts into the shared "ad_count", asks for an interstitial every
// click_count-th visit after adDelay, loses the request when the scene goes first.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/ads/AdsFixture.h"
#include "tilegame/ads/AdOnSceneLoad.h"

namespace tripletile {
namespace {

using engine::LogLevel;

class AdOnSceneLoadTest : public corvane::testing::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        config->StartDelaySeconds = 0;
        config->DelayBetweenAdsSeconds = 0;
    }
    // One visit: a counter on its first frame; returns its object.
    engine::GameObject* Visit(int clickCount, float delay = 0.5f) {
        auto* object = engine::GameObject::Create("Visit");
        object->AddComponent<AdOnSceneLoad>()->Configure(clickCount, delay);
        Frame();
        return object;
    }
    void Leave(engine::GameObject* visit) {
        engine::Object::Destroy(visit);
        Frame();
    }
    static int Stored() { return engine::PlayerPrefs::GetInt(AdOnSceneLoad::AdCountKey, -1); }
};

TEST_F(AdOnSceneLoadTest, EveryThirdVisitAsksForAnInterstitialAfterTheDelay) {
    StartService();
    Seconds(1);
    engine::LogCapture log;
    struct Step {
        int stored;
        bool asks;
    } steps[] = {{1, false}, {2, false}, {0, true}, {1, false}, {2, false}, {0, true}};
    int shown = 0;
    for (const auto& step : steps) {
        auto* visit = Visit(3);
        EXPECT_EQ(Stored(), step.stored);
        EXPECT_FALSE(ads->IsFullScreenAdOpen());
        Seconds(0.6);
        EXPECT_EQ(ads->IsFullScreenAdOpen(), step.asks);
        if (step.asks) {
            ++shown;
            Seconds(2.1);
            ads->CloseFullScreenAd();
            Seconds(1);
        }
        Leave(visit);
    }
    EXPECT_EQ(ads->Stats().InterstitialsShown, shown);
    EXPECT_EQ(log.Count(LogLevel::Info, "ad_count 값: 3"), 2);
    EXPECT_EQ(log.Count(LogLevel::Info, "ad_count를 0으로 초기화했습니다"), 2);
}

TEST_F(AdOnSceneLoadTest, TheCountIsSharedAndARequestIsLostWithItsScene) {
    StartService();
    Seconds(1);
    // The play button counted two clicks into the same number.
    engine::PlayerPrefs::SetInt(AdOnSceneLoad::AdCountKey, 2);
    auto* visit = Visit(3, 1.0f);
    EXPECT_EQ(Stored(), 0);
    Seconds(0.5);
    Leave(visit);  // before adDelay: the request goes with the scene
    Seconds(1);
    EXPECT_FALSE(ads->IsFullScreenAdOpen());
    EXPECT_EQ(ads->Stats().InterstitialsShown, 0);
}

TEST_F(AdOnSceneLoadTest, SwitchedOffOrWithoutTheServiceNothingIsCounted) {
    engine::PlayerPrefs::SetInt(AdOnSceneLoad::AdCountKey, 5);
    {
        engine::LogCapture log;
        Visit(3);
        EXPECT_EQ(log.Count(LogLevel::Error, "AdsService를 씬에서 찾을 수 없습니다!"), 1);
        EXPECT_EQ(Stored(), 5);
    }
    StartService();
    engine::LogCapture log;
    Visit(0);
    EXPECT_EQ(log.Count(LogLevel::Info, "click_count가 0이므로 광고를 표시하지 않습니다."), 1);
    EXPECT_EQ(Stored(), 5);
}

}  // namespace
}  // namespace tripletile
