// Audio start-up and shutdown.
#include "engine/backends/sdl/audio/SdlAudio.h"

#include "engine/audio/ProceduralSounds.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/PlatformEvent.h"

namespace engine::sdl {

SdlAudio::SdlAudio(bool headless) {
    ProceduralSounds::RegisterWithResources();
    if (!headless) _device = SdlMixerAudioDevice::Open();
    if (_device) IAudioDevice::SetCurrent(_device.get());
    _events = FrameLoop::Main().OnPlatformEvent.Subscribe([](const PlatformEvent& e) {
        if (e.type == PlatformEventType::Pause) IAudioDevice::Current().SetPaused(true);
        if (e.type == PlatformEventType::Resume) IAudioDevice::Current().SetPaused(false);
    });
}

SdlAudio::~SdlAudio() {
    FrameLoop::Main().OnPlatformEvent.Unsubscribe(_events);
    if (_device && &IAudioDevice::Current() == _device.get()) IAudioDevice::SetCurrent(nullptr);
}

}  // namespace engine::sdl
