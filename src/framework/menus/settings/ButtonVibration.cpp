// See ButtonVibration.h.
#include "framework/menus/settings/ButtonVibration.h"

#include "engine/ui/Button.h"
#include "framework/app/inject/InjectService.h"
#include "framework/services/sound/SoundsAndVibroService.h"

namespace corvane {

// Asks the sound and vibration service for the configured vibration when the Button on the same
// object is clicked. Start binds the service before subscribing; if none was bound, a click does
// nothing.
const bool ButtonVibration::Injected =
    InjectField<ButtonVibration>().Field(&ButtonVibration::_soundsAndVibroService);

void ButtonVibration::Start() {
    InjectService::BindFields(this);
    if (auto* button = GetComponent<engine::Button>())
        button->OnClick.Subscribe([this] { OnClick(); });
}

void ButtonVibration::OnClick() {
    if (SoundsAndVibroService* service = _soundsAndVibroService) service->Vibration(_vibrationType);
}

}  // namespace corvane
