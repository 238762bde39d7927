// See BGMController.h.
#include "framework/services/sound/BGMController.h"

#include "framework/app/inject/InjectService.h"
#include "framework/services/sound/SoundsAndVibroService.h"

namespace corvane {

// Asks the sound service to play bgmId; while the injected pointer is null, every PlayBGM call
// retries the binding first, and without a service nothing plays.
const bool BGMController::Injected =
    InjectField<BGMController>().Field(&BGMController::_soundsAndVibroService);

void BGMController::Start() {
    InjectService::BindFields(this);
    PlayBGM();
}

void BGMController::PlayBGM() {
    if (!_soundsAndVibroService) InjectService::BindFields(this);
    if (_soundsAndVibroService) _soundsAndVibroService->PlayMusic(bgmId);
}

}  // namespace corvane
