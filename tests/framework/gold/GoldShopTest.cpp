// The coin shop's rewarded video, through the ads service over a wrapper the test controls.
#include <gtest/gtest.h>

#include <memory>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/ads/RewardedVideoFixture.h"
#include "framework/gold/GoldCoin.h"
#include "framework/gold/GoldShop.h"
#include "framework/gold/GoldShopMenu.h"
#include "framework/menus/MenusService.h"
#include "framework/menus/panels/RewardResourceMenu.h"
#include "framework/menus/panels/TextMessageMenu.h"

namespace corvane {
namespace {

// Sets up one coin counter and one shop over the ads wrapper. The balance starts at 100, so 200
// means exactly one payment.
class GoldShopTest : public testing::RewardedVideoFixture {
protected:
    void SetUp() override {
        RewardedVideoFixture::SetUp();
        AddAdsAndPanels();
        engine::GameObject::Create("Gold")->AddComponent<GoldCoin>();
        shop = engine::GameObject::Create("Shop")->AddComponent<GoldShop>();
        // Lets the coin counter and the shop start before a test clicks anything.
        Frame();
    }
    RewardResourceMenu* Panel() { return MenusService::GetInstance<RewardResourceMenu>(); }

    GoldShop* shop = nullptr;
};

TEST_F(GoldShopTest, AWatchedVideoPaysOneHundredOnceAndShowsIt) {
    engine::LogCapture log;
    shop->on_show_ad();
    EXPECT_EQ(Coins(), 200);  // paid here, not again by the panel
    // The null check comes first, so a panel that never opened fails the assertion and is not
    // dereferenced.
    ASSERT_TRUE(Panel() && Panel()->IsShow());
    EXPECT_EQ(Panel()->GetComponentInChildren<engine::Text>(true)->GetText(), "+100");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Current gold before reward animation: 100"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Showing reward animation for 100 gold."));
    // The panel's display time converted to frames at 60 a second, with 5 more as slack.
    Frames(int(RewardResourceMenu::ShowSeconds * 60) + 5);
    EXPECT_FALSE(Panel()->IsShow());
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Prize showing ended"), 1);
    // The balance is checked again after the panel has closed, since a second payment could also
    // come at the end of the animation.
    EXPECT_EQ(Coins(), 200);
}

TEST_F(GoldShopTest, AVideoClosedEarlyOrMissingPaysNothing) {
    wrapper->watchToTheEnd = false;
    shop->on_show_ad();
    EXPECT_EQ(wrapper->shown, 1);
    wrapper->available = false;
    shop->on_show_ad();
    // The count stays at 1: with no video available the second click does not get as far as
    // showing one. The first was shown but closed early, so neither click pays.
    EXPECT_EQ(wrapper->shown, 1);
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(GoldShopTest, TheShopPanelSaysWhenNoVideoIsReady) {
    auto* menu = engine::GameObject::Create("ShopMenu")->AddComponent<GoldShopMenu>();
    wrapper->available = false;
    menu->OnClickWatch();
    auto* message = MenusService::GetInstance<TextMessageMenu>();
    // The click is answered with a message panel, so the player is told why nothing plays.
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(Coins(), 100);
    wrapper->available = true;
    menu->OnClickWatch();
    // The shop panel's button pays the same 100 as the shop itself, once a video is ready.
    EXPECT_EQ(Coins(), 200);
}

TEST_F(GoldShopTest, OnlyTheFirstShopLives) {
    auto* second = engine::GameObject::Create("Shop2")->AddComponent<GoldShop>();
    (void)second;
    Frame();
    EXPECT_EQ(GoldShop::Instance(), shop);
    // The lookup by name shows that the whole second object is gone, not just its shop component.
    EXPECT_EQ(engine::GameObject::Find("Shop2"), nullptr);
}

}  // namespace
}  // namespace corvane
