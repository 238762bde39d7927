// A button that asks for a short vibration (Selection unless set).
#pragma once

#include "engine/scene/Component.h"
#include "framework/services/sound/VibrationType.h"

namespace corvane {

class SoundsAndVibroService;

class ButtonVibration : public engine::Component {
public:
    void Configure(VibrationType type) { _vibrationType = type; }

    void Start() override;
    void OnClick();

private:
    VibrationType _vibrationType = VibrationType::Selection;
    SoundsAndVibroService* _soundsAndVibroService = nullptr;
    static const bool Injected;
};

}  // namespace corvane
