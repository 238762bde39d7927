// See SoundElement.h.
#include "framework/services/sound/SoundElement.h"

#include "engine/ui/Button.h"
#include "framework/app/inject/InjectService.h"
#include "framework/services/sound/SoundsAndVibroService.h"

namespace corvane {

// Forwards one configured sound and one vibration to the service, each under its own condition, so
// either can be used alone.
const bool SoundElement::Injected =
    InjectField<SoundElement>().Field(&SoundElement::_soundsAndVibroService);

void SoundElement::Configure(std::string soundId, VibrationType vibrationType) {
    _soundId = std::move(soundId);
    _vibrationType = vibrationType;
}

void SoundElement::Awake() {
    InjectService::BindFields(this);
}

void SoundElement::Play() {
    // Made before the service started (a scene built early): look it up now.
    if (!_soundsAndVibroService) InjectService::BindFields(this);
    SoundsAndVibroService* service = _soundsAndVibroService;
    if (!service) return;
    // An empty id stands for vibration only; without this test the service would log an error on
    // each press.
    if (!_soundId.empty()) service->PlaySound(_soundId, AudioGroup::Game);
    if (_vibrationType != VibrationType::None) service->Vibration(_vibrationType);
}

void SoundElement::PlayOnClick(engine::Button* button) {
    if (!button) return;
    // The handler keeps a Ref instead of a bare this, because the button may outlive the element;
    // the Ref is checked again on each click.
    engine::Ref<SoundElement> self = this;
    button->OnClick.Subscribe([self] {
        if (SoundElement* element = self.Get()) element->Play();
    });
}

}  // namespace corvane
