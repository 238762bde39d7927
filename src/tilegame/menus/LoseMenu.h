// The lose panel: continue the same board after a rewarded advertisement from the ads service,
// or go home for nothing more. With no advertisement to show (offline, no fill) the message
// panel says so over the lose panel, which stays.
#pragma once

#include <functional>

#include "engine/scene/Ref.h"
#include "framework/menus/BaseMenu.h"
#include "framework/services/sound/SoundElement.h"

namespace engine {
class Button;
}

namespace tripletile {

class LoseMenu : public corvane::BaseMenu {
public:
    void Configure(engine::Button* rewardBtn, engine::Button* homeBtn);
    // Design: the sound (and vibration) as the panel starts to show; none when null.
    void SetLoseSound(corvane::SoundElement* loseSound) { _loseSound = loseSound; }
    engine::Button* RewardButton() const { return _rewardBtn.Get(); }
    engine::Button* HomeButton() const { return _homeBtn.Get(); }

    void Start() override;
    void SetData(const corvane::MenuDataPtr& data) override;
    void ShowStart() override;
    void OnClickReward();
    void OnRewardComplete();

private:
    engine::Ref<engine::Button> _rewardBtn;
    engine::Ref<engine::Button> _homeBtn;
    engine::Ref<corvane::SoundElement> _loseSound;
    std::function<void()> _rewardCallback;
    bool _watching = false;
};

}  // namespace tripletile
