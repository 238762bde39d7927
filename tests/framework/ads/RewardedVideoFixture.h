// Player resources with a rewarded video the test controls: the ads service over one scripted
// network, and the two panels a video's prize shows (the reward panel and the message panel),
// both over the other menus.
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/ads/AdWrapper.h"
#include "framework/ads/AdsService.h"
#include "framework/localization/TextLocalization.h"
#include "framework/menus/MenusService.h"
#include "framework/menus/panels/RewardResourceMenu.h"
#include "framework/menus/panels/TextMessageMenu.h"
#include "framework/resourcesviews/ResourcesFixture.h"

namespace corvane::testing {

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

class RewardedVideoFixture : public ResourcesFixture {
protected:
    // The started ads service over the wrapper, then the menu manager with the two panels.
    void AddAdsAndPanels() {
        auto* adsObject = engine::GameObject::Create("Ads");
        wrapper = adsObject->AddComponent<FakeWrapper>();
        ads = adsObject->AddComponent<AdsService>();
        ads->SetWrappers({wrapper});
        ads->Init(&_appData, nullptr);
        data._menusPrefabs = {
            MenuTemplate::Of<RewardResourceMenu>([](engine::GameObject& o) {
                auto* count = MakeText("Count", o.AddComponent<engine::RectTransform>());
                auto* menu = o.AddComponent<RewardResourceMenu>();
                menu->Configure(nullptr, count);
                menu->SetNeedHideOtherMenus(false);
            }),
            MenuTemplate::Of<TextMessageMenu>([](engine::GameObject& o) {
                auto* text = MakeText("Text", o.AddComponent<engine::RectTransform>());
                auto* menu = o.AddComponent<TextMessageMenu>();
                menu->Configure(TextLocalization::On(text));
                menu->SetNeedHideOtherMenus(false);
            })};
        menus = engine::GameObject::Create("Menus")->AddComponent<MenusService>();
        menus->Configure(&data, nullptr, nullptr);
    }

    MenusData data;
    MenusService* menus = nullptr;
    FakeWrapper* wrapper = nullptr;
    AdsService* ads = nullptr;
};

}  // namespace corvane::testing
