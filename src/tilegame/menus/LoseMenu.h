// The lose panel (first version): continue the same board after a rewarded advertisement
// from the ads service, or go home. Without an ads service the advertisement is a short wait.
#pragma once

#include <functional>

#include "engine/routine/Task.h"
#include "engine/scene/Ref.h"
#include "framework/menus/BaseMenu.h"
#include "framework/services/sound/SoundElement.h"

namespace engine {
class Button;
}

namespace tripletile {

class LoseMenu : public corvane::BaseMenu {
public:
    static constexpr float SimulatedAdSeconds = 0.6f;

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
    engine::Task SimulatedAd();

    engine::Ref<engine::Button> _rewardBtn;
    engine::Ref<engine::Button> _homeBtn;
    engine::Ref<corvane::SoundElement> _loseSound;
    std::function<void()> _rewardCallback;
    bool _watching = false;
};

}  // namespace tripletile
