// See PrefabSound.h.
#include "framework/services/sound/PrefabSound.h"

#include "framework/app/inject/InjectService.h"
#include "framework/services/sound/SoundsAndVibroService.h"

namespace corvane {

// Passes the configured id to the sound service, which is bound in Awake and looked up again by
// PlaySound while the pointer is null.
const bool PrefabSound::Injected =
    InjectField<PrefabSound>().Field(&PrefabSound::_soundsAndVibroService);

void PrefabSound::Configure(std::string soundId, bool playOnEnable) {
    _soundId = std::move(soundId);
    _playOnEnable = playOnEnable;
}

void PrefabSound::Awake() {
    InjectService::BindFields(this);
}

void PrefabSound::OnEnable() {
    // Configure has to run before enabling: until then the flag is true and the id empty, which
    // the service only logs as an error.
    if (_playOnEnable) PlaySound();
}

void PrefabSound::PlaySound() {
    if (!_soundsAndVibroService) InjectService::BindFields(this);
    if (_soundsAndVibroService) _soundsAndVibroService->PlaySound(_soundId, AudioGroup::Game);
}

}  // namespace corvane
