// The coin shop's reward: a rewarded ad, watched to the end, pays 100 coins and shows them on
// the reward panel (shown only: the coins are credited here, once). With no ad available
// nothing happens; the shop panel tells the player. One live instance, kept across scenes.
#pragma once

#include "engine/scene/Component.h"

namespace corvane {

class AdsService;

class GoldShop : public engine::Component {
public:
    static constexpr int RewardGold = 100;

    static GoldShop* Instance();

    // The shop's rewarded-ad button.
    void on_show_ad();
    // Credits `amount` and shows it on the reward panel.
    void AddGold(int amount);

    void Awake() override;
    void OnDestroy() override;

private:
    AdsService* _adsService = nullptr;
    static const bool Injected;
};

}  // namespace corvane
