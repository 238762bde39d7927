// The win panel: pays the level's reward (a plain claim, or the claim multiplied after a
// rewarded ad), counts plain claims towards an interstitial (every third) and the one store
// review request (the tenth), and returns to the menu scene, where the reward panel shows the
// coins arriving. The first accepted claim locks the panel: one payment, one scene load.
#pragma once

#include "engine/routine/Task.h"
#include "engine/scene/Ref.h"
#include "framework/menus/BaseMenu.h"
#include "framework/services/sound/SoundElement.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace corvane {
class TextTimer;
}

namespace tripletile {

class WinMenu : public corvane::BaseMenu {
public:
    static constexpr int MenuSceneIndex = 2;
    static constexpr const char* REWARD_COUNT_KEY = "RewardCount";
    static constexpr const char* REVIEW_REQUESTED_KEY = "ReviewRequested";
    static constexpr const char* ClickCountKey = "ClickCount";
    static constexpr int ClickThreshold = 3;
    static constexpr const char* ClaimXKey = "reward_200";
    static constexpr const char* BoardCoinsKey = "strBoardCoins";

    // Design: the amounts and whether the panel may show interstitials.
    struct Rewards {
        int normalRewardGold = 10;
        int adRewardGold = 5;  // multiplier of the advertised claim
        int claimX = 5;        // the number its caption shows
        bool tryShowIntersitial = true;
    };

    // Design: the widgets (the text ones may be null).
    void Configure(engine::Text* coinsText, engine::Text* collectXText, engine::Button* claimX3Btn,
                   engine::Button* claimBtn, const Rewards& rewards);
    void SetTimerText(corvane::TextTimer* timerText);
    void SetDifficultText(engine::Text* difficultText);
    // Design: the sound (and vibration) as the panel starts to show; none when null.
    void SetWinSound(corvane::SoundElement* winSound) { _winSound = winSound; }

    engine::Button* ClaimButton() const { return _claimBtn.Get(); }
    engine::Button* ClaimX3Button() const { return _claimX3Btn.Get(); }
    const Rewards& GetRewards() const { return _rewards; }
    int BoardCoins() const { return _boardCoins; }
    bool IsLocked() const { return _locked; }

    void Start() override;
    void SetData(const corvane::MenuDataPtr& data) override;
    void ShowStart() override;
    void OnClickClaim();
    void OnClickClaimX3();

    // The steps run in the menu scene after the load; they use only amounts and preferences.
    static void AddGoldAndShowReward(int normalRewardGold);
    static void OnRewardComplete(int gold);

private:
    void OnAdRewardComplete();
    void CheckAndShowAds();
    void TryShowInterstitial();
    void Lock();
    engine::Task ShowInterstitialAfterDelay();
    engine::Task LoadSceneAfterDelay();
    engine::Task LoadSceneAfterAdReward();

    engine::Ref<engine::Text> _coinsText;
    engine::Ref<engine::Text> _collectXText;
    engine::Ref<engine::Text> _difficultText;
    engine::Ref<corvane::TextTimer> _timerText;
    engine::Ref<engine::Button> _claimX3Btn;
    engine::Ref<engine::Button> _claimBtn;
    engine::Ref<corvane::SoundElement> _winSound;
    Rewards _rewards;
    int _boardCoins = 0;
    bool _locked = false;
};

}  // namespace tripletile
