// The menu scene's main screen: the level to play and the play button, which starts it.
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
    void Configure(engine::Text* levelText, engine::Button* playButton);
    engine::Button* PlayButton() const { return _playButton.Get(); }
    // The level the play button starts: the "level" resource, from 1.
    static int CurrentLevel();

    void Start() override;
    void ShowStart() override;
    void OnClickPlay();

private:
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Button> _playButton;
    bool _starting = false;
};

}  // namespace tripletile
