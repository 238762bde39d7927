// The in-game menu behind the top bar's pause button: while it is shown the level stands
// still (time scale 0, the game's sounds silent; the interface still animates and clicks).
// Resume hides it, settings opens the settings over it, and home leaves the level for the
// menu scene; the home button carries Life_home, so leaving costs a life.
#pragma once

#include "engine/scene/Ref.h"
#include "framework/menus/BaseMenu.h"

namespace engine {
class Button;
}

namespace tripletile {

class GameMenu : public corvane::BaseMenu {
public:
    static constexpr int MenuSceneIndex = 2;

    void Configure(engine::Button* resumeBtn, engine::Button* settingsBtn, engine::Button* homeBtn);

    // Opens the menu over the level (the pause button, the back key) while it is played.
    static void Open();

    void Awake() override;
    void OnDestroy() override;
    void ShowStart() override;
    void HideStart() override;

    void OnClickResume();
    void OnClickSettings();
    void OnClickHome();

    bool IsPausing() const { return _pausing; }
    engine::Button* ResumeButton() const { return _resumeBtn.Get(); }
    engine::Button* SettingsButton() const { return _settingsBtn.Get(); }
    engine::Button* HomeButton() const { return _homeBtn.Get(); }

private:
    void Pause();
    void Resume();

    engine::Ref<engine::Button> _resumeBtn;
    engine::Ref<engine::Button> _settingsBtn;
    engine::Ref<engine::Button> _homeBtn;
    bool _pausing = false;
    bool _leaving = false;
    float _savedTimeScale = 1.0f;
};

}  // namespace tripletile
