// See GameMenu.h.
#include "tilegame/menus/GameMenu.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "framework/app/scenes/SceneLoader.h"
#include "framework/gameview/GameView.h"
#include "framework/menus/MenusService.h"
#include "framework/services/sound/SoundsAndVibroService.h"
#include "tilegame/menus/SettingsMenu.h"

namespace tripletile {

void GameMenu::Configure(engine::Button* resumeBtn, engine::Button* settingsBtn,
                         engine::Button* homeBtn) {
    _resumeBtn = resumeBtn;
    _settingsBtn = settingsBtn;
    _homeBtn = homeBtn;
}

void GameMenu::Open() {
    // A level that has ended waits for its end panel's answer; pausing it would hide that.
    auto* view = engine::GameObject::FindObjectOfType<corvane::GameView>();
    if (view && view->GameState() != corvane::GameStateType::Play) return;
    corvane::MenusService::Show<GameMenu>();
}

void GameMenu::Awake() {
    BaseMenu::Awake();
    AddedListenerToButton(_resumeBtn.Get(), [this] { OnClickResume(); });
    AddedListenerToButton(_settingsBtn.Get(), [this] { OnClickSettings(); });
    AddedListenerToButton(_homeBtn.Get(), [this] { OnClickHome(); });
}

void GameMenu::OnDestroy() {
    Resume();
    BaseMenu::OnDestroy();
}

void GameMenu::ShowStart() {
    Pause();
}

void GameMenu::HideStart() {
    Resume();
}

void GameMenu::OnClickResume() {
    corvane::MenusService::Hide(this);
}

void GameMenu::OnClickSettings() {
    corvane::MenusService::Show<SettingsMenu>();
}

void GameMenu::OnClickHome() {
    if (_leaving) return;
    _leaving = true;
    // The scene change runs in game time: the level must move again first.
    Resume();
    corvane::SceneLoader::LoadScene(MenuSceneIndex);
}

void GameMenu::Pause() {
    if (_pausing || _leaving) return;
    _pausing = true;
    _savedTimeScale = engine::Time::TimeScale() > 0.0f ? engine::Time::TimeScale() : 1.0f;
    engine::Time::SetTimeScale(0.0f);
    if (auto* sounds = corvane::SoundsAndVibroService::Instance()) sounds->SetGamePaused(true);
}

void GameMenu::Resume() {
    if (!_pausing) return;
    _pausing = false;
    // Something else that stopped time meanwhile (a video) restores it itself.
    if (engine::Time::TimeScale() == 0.0f) engine::Time::SetTimeScale(_savedTimeScale);
    if (auto* sounds = corvane::SoundsAndVibroService::Instance()) sounds->SetGamePaused(false);
}

}  // namespace tripletile
