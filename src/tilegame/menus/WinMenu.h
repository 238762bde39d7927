// The win panel (first version): the coins the level earned and a claim button, which pays
// the level's reward and returns to the menu scene.
#pragma once

#include "engine/routine/Task.h"
#include "engine/scene/Ref.h"
#include "framework/menus/BaseMenu.h"
#include "framework/services/sound/SoundElement.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace tripletile {

class WinMenu : public corvane::BaseMenu {
public:
    static constexpr int MenuSceneIndex = 2;

    void Configure(engine::Text* coinsText, engine::Button* claimBtn, int normalRewardGold);
    // Design: the sound (and vibration) as the panel starts to show; none when null.
    void SetWinSound(corvane::SoundElement* winSound) { _winSound = winSound; }
    engine::Button* ClaimButton() const { return _claimBtn.Get(); }
    int EarnedCoins() const { return _earned; }

    void Start() override;
    void SetData(const corvane::MenuDataPtr& data) override;
    void ShowStart() override;
    void OnClickClaim();

private:
    engine::Task LoadSceneAfterDelay();

    engine::Ref<engine::Text> _coinsText;
    engine::Ref<engine::Button> _claimBtn;
    engine::Ref<corvane::SoundElement> _winSound;
    int _normalRewardGold = 10;
    int _earned = 0;
    bool _claimed = false;
};

}  // namespace tripletile
