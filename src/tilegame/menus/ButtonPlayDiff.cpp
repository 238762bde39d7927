// See ButtonPlayDiff.h.
#include "tilegame/menus/ButtonPlayDiff.h"

#include <functional>
#include <memory>

#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/app/inject/InjectService.h"
#include "framework/config/DifficultsConfig.h"
#include "framework/gameview/GameLauncher.h"
#include "framework/lives/Life_Manager.h"
#include "framework/menus/MenusService.h"
#include "framework/services/AppService.h"
#include "framework/services/progress/LevelsProgressService.h"
#include "tilegame/menus/ButtonPlay.h"
#include "tilegame/menus/MainMenu.h"
#include "tilegame/menus/SelectDifficultMenu.h"

namespace tripletile {

// Starts the current level at a difficulty picked in a menu. OnClick only opens that menu, handing
// it the difficulty list, a position and a callback; the launch happens when the menu calls back
// into PlayNew with a number. PlayNew repeats the play button's steps, lives check, progress reset
// and launch, but adds the number to the launch data.
void ButtonPlayDiff::Configure(engine::RectTransform* selectDifficultMenuPosition,
                               ButtonPlay* playButton) {
    _selectDifficultMenuPosition = selectDifficultMenuPosition;
    _playButton = playButton;
}

void ButtonPlayDiff::Start() {
    if (auto* button = GetComponent<engine::Button>())
        button->OnClick.Subscribe([this] { OnClick(); });
}

void ButtonPlayDiff::OnClick() {
    auto data = std::make_shared<engine::DataTable>();
    std::shared_ptr<corvane::DifficultsConfig> difficults;
    // The pointer stays null without an app service or a game config, and the menu is still shown
    // with that null entry.
    if (auto* app = corvane::InjectService::Get<corvane::AppService>(); app && app->GetGameConfig())
        difficults = app->GetGameConfig()->GetCustomConfig<corvane::DifficultsConfig>();
    data->Set("difficults", difficults);
    auto* marker = _selectDifficultMenuPosition.Get();
    data->Set("position", marker ? marker->WorldPosition() : engine::Vector2{});
    data->Set("callback", SelectDifficultMenu::Callback([this](int n) { PlayNew(n); }));
    corvane::MenusService::Show<SelectDifficultMenu>(data);
}

void ButtonPlayDiff::PlayNew(int difficultNumber) {
    if (_starting) return;
    if (corvane::Life_Manager::StoredLife() <= 0) {
        // The heart popup opens on the main menu, under this one.
        if (corvane::MenusService::IsContains<SelectDifficultMenu>())
            corvane::MenusService::Hide(corvane::MenusService::GetInstance<SelectDifficultMenu>());
        if (auto* play = _playButton.Get()) play->ShowHeartPopup();
        // The starting flag is still clear here, so the player can try again once a life is back.
        return;
    }
    _starting = true;
    int level = MainMenu::CurrentLevel();
    if (auto* progress = corvane::LevelsProgressService::Instance()) progress->ResetProgress(level);
    auto custom = std::make_shared<engine::DataTable>();
    // The chosen number travels to the level under this key; the plain play button passes no table
    // at all.
    custom->Set(DifficultKey, difficultNumber);
    corvane::GameLauncher::PlayLevel(level, corvane::OrderAssetType::Levels, custom);
}

}  // namespace tripletile
