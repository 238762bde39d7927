// See ButtonContinue.h.
#include "tilegame/menus/ButtonContinue.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/gameview/GameLauncher.h"
#include "framework/services/progress/LevelsProgressService.h"
#include "tilegame/menus/MainMenu.h"

namespace tripletile {

// Offers the current level for resuming: the level number is read once here, decides whether the
// button shows, and is the same number a later click launches.
void ButtonContinue::Start() {
    _level = MainMenu::CurrentLevel();
    auto* progress = corvane::LevelsProgressService::Instance();
    // With no progress service there is no started record to find, so the button hides as well.
    gameObject()->SetActive(progress &&
                            progress->IsExistProgress(_level, corvane::LevelProgressType::Started));
    if (auto* button = GetComponent<engine::Button>())
        button->OnClick.Subscribe([this] { OnClick(); });
}

void ButtonContinue::OnClick() {
    if (_starting) return;
    _starting = true;
    // The saved state stays: the game scene resumes it.
    corvane::GameLauncher::PlayLevel(_level, corvane::OrderAssetType::Levels, nullptr);
}

}  // namespace tripletile
