// The direct banner of the scenes and the banner starter: one banner on screen whichever
// path runs, the loader's scene takes the direct banner away, and no scene load reaches a
// destroyed controller.
#include <gtest/gtest.h>

#include "engine/ads/sim/SimulatedBannerView.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "framework/ads/AdsFixture.h"
#include "tilegame/ads/AD_MANAGER.h"
#include "tilegame/ads/BannerAdController.h"

namespace tripletile {
namespace {

using engine::LogLevel;

class BannerAdControllerTest : public corvane::testing::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        engine::SceneManager::RegisterScene("Loader", [](engine::Scene&) {});
        engine::SceneManager::RegisterScene("Menu", [](engine::Scene&) {});
        engine::SceneManager::RegisterScene("Game", [](engine::Scene&) {});
    }
    void Load(const char* scene) {
        engine::SceneManager::LoadSceneAsync(scene, engine::LoadSceneMode::Single);
        Frame();
    }
    BannerAdController* Controller() {
        auto* object = engine::GameObject::Create("BannerAdController");
        auto* controller = object->AddComponent<BannerAdController>();
        controller->Configure("  direct-banner \n", "ios");
        return controller;
    }
    // The banners of the simulated platform on screen now.
    int BannersOnScreen() const {
        int count = 0;
        for (auto* bar : engine::GameObject::FindObjectsOfType<engine::RectTransform>()) {
            if (bar->gameObject()->Name() == "TestBanner") ++count;
        }
        return count;
    }
};

TEST_F(BannerAdControllerTest, WithoutTheServiceItRunsItsOwnBannerAtTheBottom) {
    sim.InitializeSeconds = 2.0;
    ads = std::make_unique<engine::SimulatedMobileAds>(sim);
    engine::IMobileAds::SetCurrent(ads.get());
    auto* controller = Controller();
    Frame();
    EXPECT_EQ(BannerAdController::Instance(), controller);
    // A scene loaded before the SDK has started gets no banner.
    engine::LogCapture early;
    Load("Menu");
    Seconds(1);
    EXPECT_EQ(controller->Banner(), nullptr);
    EXPECT_EQ(early.CountContaining(LogLevel::Info, "Banner ad loaded for scene: "), 0);
    Seconds(1.1);
    ASSERT_TRUE(controller->IsInitialized());

    engine::LogCapture log;
    Load("Game");
    Seconds(0.6);
    // Two handlers, two requests: the second replaced the first.
    EXPECT_EQ(log.Count(LogLevel::Info, "Banner ad loaded for scene: Game"), 2);
    ASSERT_NE(controller->Banner(), nullptr);
    auto* view = dynamic_cast<engine::SimulatedBannerView*>(controller->Banner());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->AdUnitId(), "direct-banner");
    EXPECT_EQ(view->Position(), engine::AdPosition::Bottom);
    Seconds(1);
    EXPECT_TRUE(view->IsOnScreen());
    EXPECT_EQ(BannersOnScreen(), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "배너 광고가 성공적으로 로드되었습니다."), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "배너 광고가 표시되었습니다."), 1);

    Load("Loader");
    EXPECT_EQ(controller->Banner(), nullptr);
    EXPECT_EQ(BannersOnScreen(), 0);

    // A second controller gives way; a destroyed one is reached by no scene load.
    engine::Ref<BannerAdController> second = Controller();
    Frame();
    EXPECT_FALSE(second.IsAlive());
    EXPECT_EQ(BannerAdController::Instance(), controller);
    engine::Object::Destroy(controller->gameObject());
    Frame();
    log.Clear();
    Load("Menu");
    Seconds(1);
    EXPECT_EQ(log.CountContaining(LogLevel::Info, "Banner ad loaded for scene: "), 0);
}

TEST_F(BannerAdControllerTest, WithTheServiceOnlyTheServicesBannerIsOnScreen) {
    StartService();
    engine::GameObject::DontDestroyOnLoad(service->gameObject());
    engine::Ref<corvane::AdmobAdWrapper> wrapperRef = wrapper;
    auto* controller = Controller();
    engine::GameObject::Create("AD_MANAGER")->AddComponent<AD_MANAGER>();
    engine::LogCapture log;
    Frame();
    EXPECT_EQ(log.Count(LogLevel::Info, "show_banner"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "SHOW_OK"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "Banner ad shown successfully."), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "show_banner2"), 1);
    Seconds(1);
    Load("Menu");
    Seconds(1.5);
    EXPECT_EQ(log.Count(LogLevel::Info, "Banner ad loaded for scene: Menu"), 2);
    EXPECT_EQ(log.Count(LogLevel::Info, "BannerAdController: the ads service shows the one banner"),
              2);
    EXPECT_EQ(controller->Banner(), nullptr);
    EXPECT_TRUE(service->IsShowBanner());
    EXPECT_EQ(BannersOnScreen(), 1);
    // The banner starter kept the wrapper's object through the scene load.
    EXPECT_TRUE(wrapperRef.IsAlive());
}

TEST_F(BannerAdControllerTest, TheBannerStarterWithoutAWrapperOnlySaysSo) {
    engine::LogCapture log;
    engine::GameObject::Create("AD_MANAGER")->AddComponent<AD_MANAGER>();
    Frame();
    EXPECT_EQ(log.Count(LogLevel::Info, "show_banner"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "show_banner2"), 0);
}

}  // namespace
}  // namespace tripletile
