// See MainMenu.h.
#include "tilegame/menus/MainMenu.h"

#include <algorithm>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/localization/TextLocalization.h"
#include "framework/services/resources/ResourcesService.h"

namespace tripletile {

// Holds the main screen's level text and buttons, and supplies the current level number that the
// play, continue and difficulty buttons launch.
void MainMenu::Configure(engine::Text* levelText, engine::Button* playButton,
                         engine::Button* continueButton, engine::Button* difficultyButton) {
    _levelText = levelText;
    _playButton = playButton;
    _continueButton = continueButton;
    _difficultyButton = difficultyButton;
}

void MainMenu::SetDifficultyButton(engine::Button* button) {
    _difficultyButton = button;
}

int MainMenu::CurrentLevel() {
    auto* resources = corvane::ResourcesService::Instance();
    int level =
        resources ? resources->GetResourceValueInt(corvane::ResourcesService::LevelKey, 1) : 1;
    // Levels count from 1: a stored 0 or -3 gives 1, while 5 stays 5. Without a resources service
    // the result is 1 too.
    return std::max(level, 1);
}

void MainMenu::ShowStart() {
    // Read again at each show, so the title follows a level that changed since the last one.
    corvane::TextLocalization::SetOn(_levelText.Get(), "strLevel", std::to_string(CurrentLevel()));
}

}  // namespace tripletile
