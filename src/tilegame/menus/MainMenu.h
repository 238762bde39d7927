// The menu scene's main screen: the level to play with its play, continue and difficulty
// buttons (each its own component), shown with the menu animation.
#pragma once

#include "engine/scene/Ref.h"
#include "framework/menus/BaseMenu.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace tripletile {

class MainMenu : public corvane::BaseMenu {
public:
    // Any button may be null: a menu may ship without it.
    void Configure(engine::Text* levelText, engine::Button* playButton,
                   engine::Button* continueButton = nullptr,
                   engine::Button* difficultyButton = nullptr);
    engine::Button* PlayButton() const { return _playButton.Get(); }
    engine::Button* ContinueButton() const { return _continueButton.Get(); }
    engine::Button* DifficultyButton() const { return _difficultyButton.Get(); }
    void SetDifficultyButton(engine::Button* button);
    // The level the play button starts: the "level" resource, from 1.
    static int CurrentLevel();

    void ShowStart() override;

private:
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Button> _playButton;
    engine::Ref<engine::Button> _continueButton;
    engine::Ref<engine::Button> _difficultyButton;
};

}  // namespace tripletile
