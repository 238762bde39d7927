// See ButtonSettingSwitch.h.
#include "framework/menus/settings/ButtonSettingSwitch.h"

#include "framework/app/inject/InjectService.h"
#include "framework/menus/settings/ButtonSwitchOnOff.h"
#include "framework/services/sound/SoundsAndVibroService.h"

namespace corvane {

// Connects a two-state button to one of the sound service's settings. Awake binds the service,
// then hands the ButtonSwitchOnOff a click callback and the starting value. A click reads the
// current value, writes its opposite to the service and redraws from the service. OnEnable redraws
// as well, so a change made elsewhere while the switch was hidden is picked up.
const bool ButtonSettingSwitch::Injected =
    InjectField<ButtonSettingSwitch>().Field(&ButtonSettingSwitch::_soundsAndVibroService);

void ButtonSettingSwitch::Awake() {
    InjectService::BindFields(this);
    _buttonSwitch = GetComponent<ButtonSwitchOnOff>();
    if (auto* button = _buttonSwitch.Get()) button->Init([this] { OnClick(); }, CurrentValue());
}

void ButtonSettingSwitch::OnEnable() {
    Show();
}

bool ButtonSettingSwitch::CurrentValue() const {
    const SoundsAndVibroService* service = _soundsAndVibroService;
    if (!service) return true;
    switch (_type) {
        case ButtonSettingSwitchType::Music:
            return service->IsMusicEnabled();
        case ButtonSettingSwitchType::Sound:
            return service->IsSoundEnabled();
        case ButtonSettingSwitchType::Vibration:
            return service->IsVibrationEnabled();
    }
    // Reached only when _type holds a value outside the enum.
    return true;
}

void ButtonSettingSwitch::OnClick() {
    // Tries the binding again if Awake found no service.
    if (!_soundsAndVibroService) InjectService::BindFields(this);
    SoundsAndVibroService* service = _soundsAndVibroService;
    if (service) {
        const bool value = !CurrentValue();
        switch (_type) {
            case ButtonSettingSwitchType::Music:
                service->SetMusicEnabled(value);
                break;
            case ButtonSettingSwitchType::Sound:
                service->SetSoundEnabled(value);
                break;
            case ButtonSettingSwitchType::Vibration:
                service->SetVibrationEnabled(value);
                break;
        }
    }
    // Reads the value back instead of showing the one just written, so the picture follows what
    // the service really holds.
    Show();
}

void ButtonSettingSwitch::Show() {
    if (auto* button = _buttonSwitch.Get()) button->SetIsOn(CurrentValue());
}

}  // namespace corvane
