// See ButtonSwitchOnOff.h.
#include "framework/menus/settings/ButtonSwitchOnOff.h"

#include "engine/ui/Button.h"

namespace corvane {

// Shows one of two objects according to a flag and passes clicks on to a callback. A click does
// not change the flag itself: the callback's owner decides the new state and calls SetIsOn, and
// until then the picture stays as it was.
void ButtonSwitchOnOff::Configure(engine::GameObject* onGO, engine::GameObject* offGO) {
    _onGO = onGO;
    _offGO = offGO;
}

void ButtonSwitchOnOff::Init(std::function<void()> clickCallback, bool isOn) {
    _clickCallback = std::move(clickCallback);
    SetIsOn(isOn);
}

void ButtonSwitchOnOff::SetIsOn(bool isOn) {
    _isOn = isOn;
    if (auto* on = _onGO.Get()) on->SetActive(isOn);
    if (auto* off = _offGO.Get()) off->SetActive(!isOn);
}

void ButtonSwitchOnOff::Start() {
    if (auto* button = GetComponent<engine::Button>())
        button->OnClick.Subscribe([this] { OnClick(); });
}

void ButtonSwitchOnOff::OnClick() {
    if (_clickCallback) _clickCallback();
}

}  // namespace corvane
