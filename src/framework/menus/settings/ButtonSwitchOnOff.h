// An on/off button: shows one object while on and another while off, and runs its callback on
// a click. What the state means belongs to whoever set the callback.
#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace corvane {

class ButtonSwitchOnOff : public engine::Component {
public:
    // Design: the objects shown in the on and the off state.
    void Configure(engine::GameObject* onGO, engine::GameObject* offGO);

    void Init(std::function<void()> clickCallback, bool isOn);
    void SetIsOn(bool isOn);
    bool IsOn() const { return _isOn; }

    void Start() override;
    void OnClick();

private:
    engine::Ref<engine::GameObject> _onGO;
    engine::Ref<engine::GameObject> _offGO;
    std::function<void()> _clickCallback;
    bool _isOn = false;
};

}  // namespace corvane
