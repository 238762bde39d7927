// The coin shop by taps, headless, over the simulated ad network: the plus on the menu's coin
// pill opens the shop, its video pays 100 coins once it has run to its end, and the reward
// panel shows them when the player is back from the video.
#include <gtest/gtest.h>

#include <memory>

#include "TestAssets.h"
#include "app/pictures/PictureSprites.h"
#include "app/scenes/SceneFlowFixture.h"
#include "app/scenes/SceneList.h"
#include "app/scenes/SeasonedPlayer.h"
#include "engine/ads/sim/SimulatedMobileAds.h"
#include "engine/app/Screen.h"
#include "engine/input/InputRouter.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRuntime.h"
#include "framework/ads/AdsService.h"
#include "framework/gold/GoldShop.h"
#include "framework/gold/GoldShopMenu.h"
#include "framework/gold/Gold_Coin_Plus.h"
#include "framework/menus/MenusService.h"
#include "framework/menus/panels/RewardResourceMenu.h"
#include "framework/services/ServiceFixture.h"
#include "framework/services/resources/ResourcesService.h"
#include "tilegame/menus/MainMenu.h"

namespace app {
namespace {

class CoinShopFlowTest : public testing::SceneFlowFixture {
protected:
    void SetUp() override {
        SceneFlowFixture::SetUp();
        app::pictures::PictureSprites::Register(
            std::make_shared<app::pictures::PictureGenerator>(nullptr));
    }
    template <typename T>
    T* Shown() {
        T* m = corvane::MenusService::GetInstance<T>();
        return m && m->IsShow() ? m : nullptr;
    }
    engine::Button* WatchButton(corvane::GoldShopMenu* shop) {
        for (auto* b : shop->gameObject()->GetComponentsInChildren<engine::Button>())
            if (b->gameObject()->Name() == "WatchButton") return b;
        return nullptr;
    }
};

TEST_F(CoinShopFlowTest, TheShopVideoPaysOneHundredCoinsOnce) {
    engine::SceneManager::LoadScene(SceneNames::Start);
    ASSERT_TRUE(RunUntil([&] { return Shown<tripletile::MainMenu>() != nullptr; }, 60 * 60));
    auto* resources = corvane::ResourcesService::Instance();
    ASSERT_NE(resources, nullptr);
    double coins = resources->GetResourceValue("coin");
    ASSERT_NE(corvane::GoldShop::Instance(), nullptr);

    auto* plus = engine::GameObject::FindObjectOfType<corvane::Gold_Coin_Plus>();
    ASSERT_NE(plus, nullptr);
    Frames(30);
    Tap(plus);
    ASSERT_TRUE(RunUntil([&] { return Shown<corvane::GoldShopMenu>() != nullptr; }, 10));
    auto* shop = Shown<corvane::GoldShopMenu>();
    EXPECT_TRUE(Shown<tripletile::MainMenu>());  // the shop floats over the menu
    auto& ads = engine::SimulatedMobileAds::Default();
    ASSERT_TRUE(RunUntil([&] { return corvane::AdsService::Instance()->IsRewardAvailable(); }));
    Frames(20);
    Tap(WatchButton(shop));
    ASSERT_TRUE(RunUntil([&] { return ads.IsFullScreenAdOpen(); }, 10));
    ASSERT_TRUE(RunUntil([&] { return ads.IsOpenAdEarned(); }));
    // The reward reaches the game with the network's next notice.
    ASSERT_TRUE(RunUntil([&] { return resources->GetResourceValue("coin") == coins + 100; }, 10));
    // The panel waits behind the video (game time stands still) and shows when it closes.
    Tap(ads.FullScreenCloseButton());
    ASSERT_TRUE(RunUntil([&] { return !ads.IsFullScreenAdOpen(); }, 5));
    ASSERT_NE(Shown<corvane::RewardResourceMenu>(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return Shown<corvane::RewardResourceMenu>() == nullptr; }, 150));
    EXPECT_EQ(resources->GetResourceValue("coin"), coins + 100);
    EXPECT_EQ(ads.Stats().RewardsEarned, 1);
}

}  // namespace
}  // namespace app
