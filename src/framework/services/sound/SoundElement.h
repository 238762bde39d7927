// A sound and/or a vibration on request, for buttons and panels: Play() plays the sound on the
// game group when one is set, then asks for the vibration unless it is None. PlayOnClick binds
// Play to a button.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/services/sound/VibrationType.h"

namespace engine {
class Button;
}

namespace corvane {

class SoundsAndVibroService;

class SoundElement : public engine::Component {
public:
    void Configure(std::string soundId, VibrationType vibrationType = VibrationType::None);
    void Play();
    // Plays on every click of `button` (which must outlive nothing: the binding checks both).
    void PlayOnClick(engine::Button* button);

    const std::string& SoundId() const { return _soundId; }
    VibrationType Vibration() const { return _vibrationType; }

    void Awake() override;

private:
    static const bool Injected;
    std::string _soundId;
    VibrationType _vibrationType = VibrationType::None;
    SoundsAndVibroService* _soundsAndVibroService = nullptr;
};

}  // namespace corvane
