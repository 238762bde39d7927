// See WinMenu.h.
#include "tilegame/menus/WinMenu.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/app/scenes/SceneLoader.h"
#include "framework/game/Game.h"
#include "framework/game/RewardResourceModule.h"
#include "framework/services/resources/ResourcesService.h"

namespace tripletile {

void WinMenu::Configure(engine::Text* coinsText, engine::Button* claimBtn, int normalRewardGold) {
    _coinsText = coinsText;
    _claimBtn = claimBtn;
    _normalRewardGold = normalRewardGold;
}

void WinMenu::Start() {
    AddedListenerToButton(_claimBtn.Get(), [this] { OnClickClaim(); });
}

void WinMenu::SetData(const corvane::MenuDataPtr& data) {
    if (!data || !data->Has("game")) return;
    corvane::Game* game = data->Get<corvane::Game*>("game", nullptr);
    auto* reward = game ? game->GetGameModule<corvane::RewardResourceModule>() : nullptr;
    _earned = reward ? reward->Value() : 0;
}

void WinMenu::ShowStart() {
    _claimed = false;
    if (auto* sound = _winSound.Get()) sound->Play();
    if (auto* text = _coinsText.Get()) text->SetText("+" + std::to_string(_normalRewardGold));
}

void WinMenu::OnClickClaim() {
    if (_claimed) return;
    _claimed = true;
    if (auto* resources = corvane::ResourcesService::Instance()) {
        resources->ChangeResource(corvane::ResourcesService::CoinKey, _normalRewardGold, nullptr);
    }
    StartCoroutine([this] { return LoadSceneAfterDelay(); });
}

engine::Task WinMenu::LoadSceneAfterDelay() {
    co_await engine::WaitForSeconds(0.5);
    corvane::SceneLoader::LoadScene(MenuSceneIndex, nullptr);
}

}  // namespace tripletile
