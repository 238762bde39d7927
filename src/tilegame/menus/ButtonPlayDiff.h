// The difficulty play button: opens the difficulty menu at its marker and starts the current
// level afresh with the chosen difficulty, after the same lives check as the play button.
// One start per press.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class RectTransform;
}

namespace tripletile {

class ButtonPlay;

class ButtonPlayDiff : public engine::Component {
public:
    static constexpr const char* DifficultKey = "difficult";

    // Where the menu opens; the play button whose heart popup shows when no life is left.
    void Configure(engine::RectTransform* selectDifficultMenuPosition, ButtonPlay* playButton);
    void Start() override;
    void OnClick();
    void PlayNew(int difficultNumber);

private:
    engine::Ref<engine::RectTransform> _selectDifficultMenuPosition;
    engine::Ref<ButtonPlay> _playButton;
    bool _starting = false;
};

}  // namespace tripletile
