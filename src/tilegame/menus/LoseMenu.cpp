// See LoseMenu.h.
#include "tilegame/menus/LoseMenu.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/ads/AdsService.h"
#include "framework/gameview/GameView.h"
#include "framework/menus/panels/TextMessageMenu.h"
#include "tilegame/logic/TripleTileGame.h"

namespace tripletile {

void LoseMenu::Configure(engine::Button* rewardBtn, engine::Button* homeBtn) {
    _rewardBtn = rewardBtn;
    _homeBtn = homeBtn;
}

void LoseMenu::Start() {
    AddedListenerToButton(_rewardBtn.Get(), [this] { OnClickReward(); });
}

void LoseMenu::ShowStart() {
    _watching = false;
    if (auto* sound = _loseSound.Get()) sound->Play();
}

void LoseMenu::SetData(const corvane::MenuDataPtr& data) {
    if (!data) return;
    if (auto* callback = data->TryGet<std::function<void()>>("rewardCallback")) {
        _rewardCallback = *callback;
    }
}

void LoseMenu::OnClickReward() {
    // One advertisement per loss, however many taps.
    if (_watching) return;
    auto* ads = corvane::AdsService::Instance();
    if (!ads || !ads->IsRewardAvailable()) {
        corvane::TextMessageMenu::ShowWithText(corvane::TextMessageMenu::AdsNotReady);
        // The next tap may find one: ask again now rather than at the next check.
        if (ads) ads->CheckInternetConnection();
        return;
    }
    // Closing the ad early earns nothing; a used ad is no longer available, so taps during
    // and right after it find none until the next one has loaded.
    engine::Ref<LoseMenu> self = this;
    ads->ShowReward(
        [self] {
            if (self.IsAlive() && !self->_watching) {
                self->_watching = true;
                self->OnRewardComplete();
            }
        },
        nullptr);
}

void LoseMenu::OnRewardComplete() {
    engine::Log::Info("OnRewardComplete called");
    auto* view = engine::GameObject::FindObjectOfType<corvane::GameView>();
    auto* game = view ? dynamic_cast<TripleTileGame*>(view->GetGame()) : nullptr;
    if (view && game) {
        engine::Log::Info("Calling ContinueFromGameOver");
        game->ContinueFromGameOver();
        Hide();
        view->UpdateGameState(corvane::GameStateType::Play);
    } else {
        engine::Log::Error("GameView or TripleTileGame not found");
    }
    if (_rewardCallback) _rewardCallback();
}

}  // namespace tripletile
