// See WinMenu.h.
#include "tilegame/menus/WinMenu.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ads/AdsService.h"
#include "framework/app/scenes/SceneLoader.h"
#include "framework/game/Game.h"
#include "framework/game/RewardResourceModule.h"
#include "framework/game/timer/GameTimer.h"
#include "framework/gameview/TextTimer.h"
#include "framework/gold/GoldCoin.h"
#include "framework/localization/TextLocalization.h"
#include "framework/menus/panels/RewardResourceMenu.h"
#include "framework/menus/panels/TextMessageMenu.h"
#include "framework/review/StoreReview.h"
#include "framework/services/resources/ResourcesService.h"

namespace tripletile {

namespace {

// A claim pays its gold at once, then waits briefly and loads the menu scene, leaving a static
// step in SceneLoader::OnSceneLoaded to show the amount there. The plain claim goes from
// OnClickClaim to LoadSceneAfterDelay; the advertised one is paid in OnAdRewardComplete, after the
// ad's callback. Both take the lock before paying, and ShowStart releases it for the next show.
// The click and reward counts live in PlayerPrefs, so they carry on from one level to the next.
std::string CurrentGold() {
    auto* gold = corvane::GoldCoin::Instance();
    if (!gold) return "?";
    gold->LoadGoldCoin();
    return std::to_string(gold->GetCurrentGold());
}

// A missing gold manager is only logged: the claim still goes on to the scene load, and the reward
// panel is still asked to show the amount.
void PayGold(int amount) {
    if (auto* gold = corvane::GoldCoin::Instance())
        gold->GoldPlus(amount);
    else
        engine::Log::Error("WinMenu: no gold manager, " + std::to_string(amount) + " not paid");
}

}  // namespace

void WinMenu::Configure(engine::Text* coinsText, engine::Text* collectXText,
                        engine::Button* claimX3Btn, engine::Button* claimBtn,
                        const Rewards& rewards) {
    _coinsText = coinsText;
    _collectXText = collectXText;
    _claimX3Btn = claimX3Btn;
    _claimBtn = claimBtn;
    _rewards = rewards;
}

void WinMenu::SetTimerText(corvane::TextTimer* timerText) {
    _timerText = timerText;
}

void WinMenu::SetDifficultText(engine::Text* difficultText) {
    _difficultText = difficultText;
}

// The buttons, the caption and the rewards are read here, so Configure must have run before. The
// caption shows claimX while the payment multiplies by adRewardGold; the two are separate values
// and have to be changed together.
void WinMenu::Start() {
    AddedListenerToButton(_claimX3Btn.Get(), [this] { OnClickClaimX3(); });
    AddedListenerToButton(_claimBtn.Get(), [this] { OnClickClaim(); });
    // "Claim x5", first letter upper-cased, again on every language change.
    if (auto* text = _collectXText.Get())
        corvane::TextLocalization::SetOn(text, ClaimXKey, std::to_string(_rewards.claimX));
}

void WinMenu::SetData(const corvane::MenuDataPtr& data) {
    // Data without a game leaves the texts and the board coins of the previous show untouched.
    if (!data || !data->Has("game")) return;
    auto* game = data->Get<corvane::Game*>("game", nullptr);
    if (!game) return;
    if (auto* timer = _timerText.Get()) timer->Init(game->GetGameModule<corvane::GameTimer>());
    if (auto* text = _difficultText.Get()) text->SetText("");
    auto* reward = game->GetGameModule<corvane::RewardResourceModule>();
    // The fraction of the module's value is dropped. This number is for display: the claims pay
    // from _rewards, not from it. Without the module it is 0 and the caption keeps its old text.
    _boardCoins = reward ? int(reward->Value()) : 0;
    if (auto* text = _coinsText.Get(); text && reward)
        corvane::TextLocalization::SetOn(text, BoardCoinsKey, std::to_string(_boardCoins));
}

void WinMenu::ShowStart() {
    _locked = false;
    for (auto& button : {_claimBtn, _claimX3Btn})
        if (auto* b = button.Get()) b->SetInteractable(true);
    if (auto* sound = _winSound.Get()) sound->Play();
}

// One payment and one scene load per won level, however the taps fall.
void WinMenu::Lock() {
    _locked = true;
    for (auto& button : {_claimBtn, _claimX3Btn})
        if (auto* b = button.Get()) b->SetInteractable(false);
}

void WinMenu::OnClickClaim() {
    if (_locked) return;
    Lock();
    engine::Log::Info("Before GoldPlus: " + CurrentGold());
    PayGold(_rewards.normalRewardGold);
    engine::Log::Info("After GoldPlus: " + CurrentGold());
    engine::Log::Info("coin_50");
    // The count is stored at each plain claim, so it survives the scene change. With 2 stored,
    // this claim makes it 3, which reaches ClickThreshold and starts the count again at 0. That
    // happens even when tryShowIntersitial is off or the service shows no ad.
    int clicks = engine::PlayerPrefs::GetInt(ClickCountKey) + 1;
    engine::PlayerPrefs::SetInt(ClickCountKey, clicks);
    engine::PlayerPrefs::Save();
    if (clicks >= ClickThreshold) {
        CheckAndShowAds();
        engine::PlayerPrefs::SetInt(ClickCountKey, 0);
        engine::PlayerPrefs::Save();
    }
    StartCoroutine([this] { return LoadSceneAfterDelay(); });
}

void WinMenu::CheckAndShowAds() {
    TryShowInterstitial();
}

void WinMenu::TryShowInterstitial() {
    if (_rewards.tryShowIntersitial)
        StartCoroutine([this] { return ShowInterstitialAfterDelay(); });
}

engine::Task WinMenu::ShowInterstitialAfterDelay() {
    // This wait is shorter than the 0.5 seconds before the scene load that OnClickClaim starts
    // next, so the request goes out while the panel's scene is still there.
    co_await engine::WaitForSeconds(0.2);
    // The ads service decides: none during its pause after start-up or the previous one.
    engine::Log::Info("WinMenu: interstitial requested");
    if (auto* ads = corvane::AdsService::Instance()) ads->TryShowInterstitial();
}

engine::Task WinMenu::LoadSceneAfterDelay() {
    co_await engine::WaitForSeconds(0.5);
    // The amount is copied so that the callback holds a plain number and not this menu, which may
    // be gone once the other scene is loaded. The callback is set before LoadScene so that it is
    // in place when loading finishes.
    int gold = _rewards.normalRewardGold;
    corvane::SceneLoader::OnSceneLoaded = [gold] { AddGoldAndShowReward(gold); };
    corvane::SceneLoader::LoadScene(MenuSceneIndex, nullptr);
}

void WinMenu::AddGoldAndShowReward(int normalRewardGold) {
    // Already paid on the claim: the panel only shows it.
    engine::Log::Info("Current gold before reward animation: " + CurrentGold());
    corvane::RewardResourceMenu::ShowReward(
        {corvane::ResourcesService::CoinKey, double(normalRewardGold)}, true);
    engine::Log::Info("Showing reward animation for " + std::to_string(normalRewardGold) +
                      " gold.");
    // Once the review has been requested, the rewards are no longer counted.
    if (engine::PlayerPrefs::GetInt(REVIEW_REQUESTED_KEY) == 1) return;
    int n = engine::PlayerPrefs::GetInt(REWARD_COUNT_KEY);
    engine::PlayerPrefs::SetInt(REWARD_COUNT_KEY, n + 1);
    engine::PlayerPrefs::Save();
    engine::Log::Info("Reward count: " + std::to_string(n + 1));
    // n is the count before this reward: at the tenth, n is 9, 10 is stored and the review opens.
    // Only plain claims come through here, since advertised ones end in OnRewardComplete.
    if (n == 9) {
        engine::Log::Info("Requesting store review");
        corvane::StoreReview::Open();
        engine::PlayerPrefs::SetInt(REVIEW_REQUESTED_KEY, 1);
        engine::PlayerPrefs::Save();
    }
}

// The panel is not locked while the ad is requested or running, so an ad that is closed early
// leaves both buttons usable.
void WinMenu::OnClickClaimX3() {
    if (_locked) return;
    auto* ads = corvane::AdsService::Instance();
    if (!ads || !ads->IsRewardAvailable()) {
        corvane::TextMessageMenu::ShowWithText(corvane::TextMessageMenu::AdsNotReady);
        return;
    }
    // Paid only when the ad ran to its end; an ad closed early leaves the panel as it was.
    engine::Ref<WinMenu> self = this;
    ads->ShowReward(
        [self] {
            // The ad can finish after the menu is gone, so the callback goes through a reference
            // that it tests first.
            if (self) self->OnAdRewardComplete();
        },
        nullptr);
}

void WinMenu::OnAdRewardComplete() {
    // Tested again because a plain claim may have been accepted since the ad was requested; that
    // claim has paid, so the ad then adds nothing.
    if (_locked) return;
    Lock();
    // With the default rewards this pays 10 * 5 = 50. LoadSceneAfterAdReward works out the same
    // product for the panel, so both must change together.
    PayGold(_rewards.normalRewardGold * _rewards.adRewardGold);
    StartCoroutine([this] { return LoadSceneAfterAdReward(); });
}

engine::Task WinMenu::LoadSceneAfterAdReward() {
    co_await engine::WaitForSeconds(0.1);
    int gold = _rewards.normalRewardGold * _rewards.adRewardGold;
    corvane::SceneLoader::OnSceneLoaded = [gold] { OnRewardComplete(gold); };
    corvane::SceneLoader::LoadScene(MenuSceneIndex, nullptr);
}

void WinMenu::OnRewardComplete(int gold) {
    engine::Log::Info("Current gold before reward animation: " + CurrentGold());
    corvane::RewardResourceMenu::ShowReward({corvane::ResourcesService::CoinKey, double(gold)},
                                            true);
}

}  // namespace tripletile
