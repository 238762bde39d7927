// See GoldShop.h.
#include "framework/gold/GoldShop.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/ads/AdsService.h"
#include "framework/app/inject/InjectService.h"
#include "framework/gold/GoldCoin.h"
#include "framework/menus/panels/RewardResourceMenu.h"
#include "framework/services/SingleInstance.h"
#include "framework/services/resources/ResourcesService.h"

namespace corvane {

// Pays coins for a rewarded ad. on_show_ad starts the ad if one is available, and the reward
// callback leads to AddGold, which credits the coins and then opens the reward panel. AddGold can
// also be called directly, without an ad.
const bool GoldShop::Injected = InjectField<GoldShop>().Field(&GoldShop::_adsService);

GoldShop* GoldShop::Instance() {
    return SingleInstance<GoldShop>::Get();
}

void GoldShop::Awake() {
    // When the claim fails this object is not the shared shop, so it must not go on to be kept
    // across scenes.
    if (!SingleInstance<GoldShop>::Claim(this, gameObject())) return;
    if (!gameObject()->Parent()) engine::GameObject::DontDestroyOnLoad(gameObject());
}

void GoldShop::OnDestroy() {
    SingleInstance<GoldShop>::Release(this);
}

void GoldShop::on_show_ad() {
    // Binding on each press fills _adsService just before it is needed; Awake does not do it.
    InjectService::BindFields(this);
    if (!_adsService || !_adsService->IsRewardAvailable()) return;
    // The reward arrives after this call has returned. The Ref turns the callback into a no-op if
    // the shop has been destroyed by then.
    engine::Ref<GoldShop> self = this;
    _adsService->ShowReward(
        [self] {
            if (auto* shop = self.Get()) shop->AddGold(RewardGold);
        },
        nullptr);
}

void GoldShop::AddGold(int amount) {
    GoldCoin* gold = GoldCoin::Instance();
    engine::Log::Info("Current gold before reward animation: " +
                      std::to_string(gold ? gold->GetCurrentGold() : 0));
    // Going through the gold manager also refreshes its labels and raises OnGoldChanged, which the
    // direct resource change below does not do by itself.
    if (gold) {
        gold->GoldPlus(amount);
    } else if (auto* resources = ResourcesService::Instance()) {
        // Without the gold manager the coins still reach the balance.
        resources->ChangeResource(ResourcesService::CoinKey, amount, nullptr);
    }
    RewardResourceMenu::ShowReward({ResourcesService::CoinKey, double(amount)}, true,
                                   [] { engine::Log::Info("Prize showing ended"); });
    engine::Log::Info("Showing reward animation for " + std::to_string(amount) + " gold.");
}

}  // namespace corvane
