// Audio start-up and shutdown.
#include "engine/backends/sdl/audio/SdlAudio.h"

#include "engine/audio/ProceduralSounds.h"

namespace engine::sdl {

SdlAudio::SdlAudio(bool headless) {
    ProceduralSounds::RegisterWithResources();
    if (!headless) _device = SdlMixerAudioDevice::Open();
    if (_device) IAudioDevice::SetCurrent(_device.get());
}

SdlAudio::~SdlAudio() {
    if (_device && &IAudioDevice::Current() == _device.get()) IAudioDevice::SetCurrent(nullptr);
}

}  // namespace engine::sdl
