// See ButtonSpin.h.
#include "tilegame/spin/ButtonSpin.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ads/AdsService.h"
#include "framework/menus/panels/TextMessageMenu.h"
#include "tilegame/spin/Spin.h"
#include "tilegame/spin/SpinController.h"

namespace tripletile {

// Turns a tap into a free spin, a rewarded video or a message, and keeps the button's look in step
// with the wheel and the spin count. Configure has to run before Start, which subscribes to the
// wheel only if it is already set. The free path and the video's callback both end in SpinRun.
void ButtonSpin::Configure(engine::GameObject* freeText, engine::GameObject* rewardBg,
                           engine::Text* countText, Spin* spin) {
    _freeText = freeText;
    _rewardBg = rewardBg;
    _countText = countText;
    _spin = spin;
}

void ButtonSpin::Start() {
    SpinController& controller = SpinController::Instance();
    _adsService = corvane::AdsService::Instance();
    if (auto* button = GetComponent<engine::Button>()) {
        _btn = button;
        button->OnClick.Subscribe([this] { OnClick(); });
    }
    // Greyed while the wheel turns, so the player sees why a tap does nothing.
    if (Spin* spin = _spin.Get()) {
        _spinStartId = spin->OnStart.Subscribe([this] { SetPressable(false); });
        _spinEndId = spin->OnEnd.Subscribe([this] { SetPressable(true); });
        // The wheel may already be turning, in which case its start event has passed; the state is
        // read directly once.
        SetPressable(!spin->IsRun());
    }
    _refreshId = controller.OnRefresh.Subscribe([this] { RefreshView(); });
    RefreshView();
    EnsureRewardAdAvailable();
}

void ButtonSpin::SetPressable(bool pressable) {
    if (auto* button = _btn.Get()) button->SetInteractable(pressable);
}

// The subscribed callbacks capture this, so they must be gone before the button is.
void ButtonSpin::OnDestroy() {
    if (Spin* spin = _spin.Get()) {
        spin->OnStart.Unsubscribe(_spinStartId);
        spin->OnEnd.Unsubscribe(_spinEndId);
    }
    // The controller may be absent here, and an id of 0 means Start never subscribed.
    if (auto* controller = SpinController::Existing(); controller && _refreshId)
        controller->OnRefresh.Unsubscribe(_refreshId);
    _refreshId = 0;
}

void ButtonSpin::RefreshView() {
    const SpinController& controller = SpinController::Instance();
    const int count = controller.CountAvailableSpins();
    // One of the two shows at a time: with a maximum of 5, a count of 5 shows the free text, a
    // count of 3 the reward background and "3/5".
    if (auto* o = _freeText.Get()) o->SetActive(count == SpinController::MAX_COUNT_SPINS);
    if (auto* o = _rewardBg.Get()) o->SetActive(count != SpinController::MAX_COUNT_SPINS);
    if (auto* text = _countText.Get())
        text->SetText(std::to_string(count) + "/" +
                      std::to_string(SpinController::MAX_COUNT_SPINS));
}

void ButtonSpin::EnsureRewardAdAvailable() {
    _adsService = corvane::AdsService::Instance();
    if (_adsService && !_adsService->IsRewardAvailable()) {
        engine::Log::Info("Ensuring reward ad is available");
        _adsService->CheckInternetConnection();
    }
}

void ButtonSpin::OnClick() {
    Spin* spin = _spin.Get();
    const double now = engine::Time::RealtimeSinceStartup();
    // After a tap accepted at 10.0 s, one at 10.5 is dropped and one at 10.7 counts. The far
    // negative start value of _acceptedAt lets the first tap through.
    if ((spin && spin->IsRun()) || now - _acceptedAt < RepeatGuardSeconds) return;
    // Set before the branches, so a tap that ends in a message starts the interval too.
    _acceptedAt = now;
    SpinController& controller = SpinController::Instance();
    if (controller.IsFreeSpin()) {
        SpinRun();
        return;
    }
    _adsService = corvane::AdsService::Instance();
    if (_adsService && _adsService->IsRewardAvailable()) {
        // Checked before the video starts, so nobody watches one with no spins left.
        if (controller.CountAvailableSpins() <= 0) {
            corvane::TextMessageMenu::ShowWithText(NoSpinsKey);
            return;
        }
        // The callback may run after the button is destroyed, so it holds a Ref and looks the
        // button up again instead of capturing this.
        engine::Ref<ButtonSpin> self = this;
        _adsService->ShowReward(
            [self] {
                if (auto* button = self.Get()) button->SpinRun();
            },
            nullptr);
        return;
    }
    corvane::TextMessageMenu::ShowWithText(NoAdsKey);
    EnsureRewardAdAvailable();
}

void ButtonSpin::SpinRun() {
    Spin* spin = _spin.Get();
    // The wheel is checked again because a whole video may lie between the tap and this call.
    if (!spin || !spin->Run()) return;
    SpinController::Instance().DecreaseCountAvailableSpins();
}

}  // namespace tripletile
