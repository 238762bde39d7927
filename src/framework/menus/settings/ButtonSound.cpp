// See ButtonSound.h.
#include "framework/menus/settings/ButtonSound.h"

#include "engine/ui/Button.h"
#include "framework/app/inject/InjectService.h"
#include "framework/services/sound/SoundsAndVibroService.h"

namespace corvane {

// Plays the configured sound when the Button on the same object is clicked. Start binds the sound
// service first and then subscribes OnClick; if no service was bound, a click does nothing.
const bool ButtonSound::Injected =
    InjectField<ButtonSound>().Field(&ButtonSound::_soundsAndVibroService);

void ButtonSound::Start() {
    InjectService::BindFields(this);
    if (auto* button = GetComponent<engine::Button>())
        button->OnClick.Subscribe([this] { OnClick(); });
}

void ButtonSound::OnClick() {
    if (SoundsAndVibroService* service = _soundsAndVibroService)
        service->PlaySound(_id, AudioGroup::Game);
}

}  // namespace corvane
