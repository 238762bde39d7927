// The coin shop's rewarded video, through the ads service over a wrapper the test controls.
#include <gtest/gtest.h>

#include <memory>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/ads/AdWrapper.h"
#include "framework/ads/AdsService.h"
#include "framework/gold/GoldCoin.h"
#include "framework/gold/GoldShop.h"
#include "framework/gold/GoldShopMenu.h"
#include "framework/localization/TextLocalization.h"
#include "framework/menus/MenusService.h"
#include "framework/menus/panels/RewardResourceMenu.h"
#include "framework/menus/panels/TextMessageMenu.h"
#include "framework/resourcesviews/ResourcesFixture.h"

namespace corvane {
namespace {

// A network with one rewarded video that the player watches to the end or closes early.
class FakeWrapper : public AdWrapper {
public:
    bool available = true;
    bool watchToTheEnd = true;
    int shown = 0;
    void Init() override {}
    bool IsInterstitialAvailable() override { return false; }
    void ShowInterstitial() override {}
    bool IsRewardAvailable() override { return available; }
    void ShowReward(Action complete, Action) override {
        ++shown;
        if (watchToTheEnd && complete) complete();
    }
    bool IsBannerAvailable() override { return false; }
    bool IsShowBanner() override { return false; }
    void ShowBanner() override {}
    void HideBanner() override {}
    float GetBannerHeight() override { return 0; }
    void CheckAvailableAd() override {}
    void DestroyBanner() override {}
};

class GoldShopTest : public testing::ResourcesFixture {
protected:
    void SetUp() override {
        ResourcesFixture::SetUp();
        auto* adsObject = engine::GameObject::Create("Ads");
        wrapper = adsObject->AddComponent<FakeWrapper>();
        ads = adsObject->AddComponent<AdsService>();
        ads->SetWrappers({wrapper});
        ads->Init(&_appData, nullptr);
        engine::GameObject::Create("Gold")->AddComponent<GoldCoin>();
        data._menusPrefabs = {MenuTemplate::Of<RewardResourceMenu>([](engine::GameObject& o) {
                                  o.AddComponent<engine::RectTransform>();
                                  auto* count =
                                      MakeText("Count", o.GetComponent<engine::RectTransform>());
                                  auto* menu = o.AddComponent<RewardResourceMenu>();
                                  menu->Configure(nullptr, count);
                                  menu->SetNeedHideOtherMenus(false);
                              }),
                              MenuTemplate::Of<TextMessageMenu>([](engine::GameObject& o) {
                                  o.AddComponent<engine::RectTransform>();
                                  auto* menu = o.AddComponent<TextMessageMenu>();
                                  menu->Configure(TextLocalization::On(
                                      MakeText("Text", o.GetComponent<engine::RectTransform>())));
                                  menu->SetNeedHideOtherMenus(false);
                              })};
        engine::GameObject::Create("Menus")->AddComponent<MenusService>()->Configure(&data, nullptr,
                                                                                     nullptr);
        shop = engine::GameObject::Create("Shop")->AddComponent<GoldShop>();
        Frame();
    }
    RewardResourceMenu* Panel() { return MenusService::GetInstance<RewardResourceMenu>(); }

    MenusData data;
    FakeWrapper* wrapper = nullptr;
    AdsService* ads = nullptr;
    GoldShop* shop = nullptr;
};

TEST_F(GoldShopTest, AWatchedVideoPaysOneHundredOnceAndShowsIt) {
    engine::LogCapture log;
    shop->on_show_ad();
    EXPECT_EQ(Coins(), 200);  // paid here, not again by the panel
    ASSERT_TRUE(Panel() && Panel()->IsShow());
    EXPECT_EQ(Panel()->GetComponentInChildren<engine::Text>(true)->GetText(), "+100");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Current gold before reward animation: 100"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Showing reward animation for 100 gold."));
    Frames(int(RewardResourceMenu::ShowSeconds * 60) + 5);
    EXPECT_FALSE(Panel()->IsShow());
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Prize showing ended"), 1);
    EXPECT_EQ(Coins(), 200);
}

TEST_F(GoldShopTest, AVideoClosedEarlyOrMissingPaysNothing) {
    wrapper->watchToTheEnd = false;
    shop->on_show_ad();
    EXPECT_EQ(wrapper->shown, 1);
    wrapper->available = false;
    shop->on_show_ad();
    EXPECT_EQ(wrapper->shown, 1);
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(GoldShopTest, TheShopPanelSaysWhenNoVideoIsReady) {
    auto* menu = engine::GameObject::Create("ShopMenu")->AddComponent<GoldShopMenu>();
    wrapper->available = false;
    menu->OnClickWatch();
    auto* message = MenusService::GetInstance<TextMessageMenu>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(Coins(), 100);
    wrapper->available = true;
    menu->OnClickWatch();
    EXPECT_EQ(Coins(), 200);
}

TEST_F(GoldShopTest, OnlyTheFirstShopLives) {
    auto* second = engine::GameObject::Create("Shop2")->AddComponent<GoldShop>();
    (void)second;
    Frame();
    EXPECT_EQ(GoldShop::Instance(), shop);
    EXPECT_EQ(engine::GameObject::Find("Shop2"), nullptr);
}

}  // namespace
}  // namespace corvane
