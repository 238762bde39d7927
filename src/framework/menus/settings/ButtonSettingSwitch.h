// A settings switch (music, sound or vibration): shows the sound service's switch on the
// ButtonSwitchOnOff beside it and flips it on a click. The state lives in the service and
// its preference keys; the switch only shows and flips it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/menus/settings/ButtonSettingSwitchType.h"

namespace corvane {

class ButtonSwitchOnOff;
class SoundsAndVibroService;

class ButtonSettingSwitch : public engine::Component {
public:
    void Configure(ButtonSettingSwitchType type) { _type = type; }
    ButtonSettingSwitchType Type() const { return _type; }

    void Awake() override;
    void OnEnable() override;
    void OnClick();
    // The switch's value in the service (on when there is no service).
    bool CurrentValue() const;

private:
    void Show();

    ButtonSettingSwitchType _type = ButtonSettingSwitchType::Sound;
    SoundsAndVibroService* _soundsAndVibroService = nullptr;
    engine::Ref<ButtonSwitchOnOff> _buttonSwitch;
    static const bool Injected;
};

}  // namespace corvane
