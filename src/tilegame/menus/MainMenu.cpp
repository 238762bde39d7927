// See MainMenu.h.
#include "tilegame/menus/MainMenu.h"

#include <algorithm>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/gameview/GameLauncher.h"
#include "framework/localization/TextLocalization.h"
#include "framework/services/resources/ResourcesService.h"

namespace tripletile {

void MainMenu::Configure(engine::Text* levelText, engine::Button* playButton) {
    _levelText = levelText;
    _playButton = playButton;
}

int MainMenu::CurrentLevel() {
    auto* resources = corvane::ResourcesService::Instance();
    int level =
        resources ? resources->GetResourceValueInt(corvane::ResourcesService::LevelKey, 1) : 1;
    return std::max(level, 1);
}

void MainMenu::Start() {
    AddedListenerToButton(_playButton.Get(), [this] { OnClickPlay(); });
}

void MainMenu::ShowStart() {
    _starting = false;
    corvane::TextLocalization::SetOn(_levelText.Get(), "strLevel", std::to_string(CurrentLevel()));
}

void MainMenu::OnClickPlay() {
    // One scene change per press, however fast the taps come.
    if (_starting) return;
    _starting = true;
    corvane::GameLauncher::PlayLevel(CurrentLevel(), corvane::OrderAssetType::Levels, nullptr);
}

}  // namespace tripletile
