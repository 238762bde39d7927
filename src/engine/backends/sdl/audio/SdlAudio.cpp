// Audio start-up and shutdown.
#include "engine/backends/sdl/audio/SdlAudio.h"

#include "engine/app/Application.h"
#include "engine/audio/ProceduralSounds.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/PlatformEvent.h"

namespace engine::sdl {

SdlAudio::SdlAudio(bool headless, bool openAtOnce) {
    ProceduralSounds::RegisterWithResources();
    if (!headless && openAtOnce) Open();
    if (!headless && !openAtOnce) {
        _waiting = true;
        _shown = FrameLoop::Main().OnFrameShown.Subscribe([this] {
            // The subscription lasts until the destructor, so this flag makes the opening happen
            // on the first shown frame alone, even if it fails.
            if (!_waiting) return;
            _waiting = false;
            Open();
        });
    }
    _events = FrameLoop::Main().OnPlatformEvent.Subscribe([](const PlatformEvent& e) {
        // Asks for the current device at each event, so it reaches whichever one is installed by
        // then.
        if (e.type == PlatformEventType::Pause) IAudioDevice::Current().SetPaused(true);
        if (e.type == PlatformEventType::Resume) IAudioDevice::Current().SetPaused(false);
    });
}

void SdlAudio::Open() {
    _device = SdlMixerAudioDevice::Open();
    if (!_device) return;
    IAudioDevice::SetCurrent(_device.get());
    // A Pause that came before the device existed went to its predecessor, so the state is caught
    // up here.
    if (Application::IsPaused()) _device->SetPaused(true);
}

SdlAudio::~SdlAudio() {
    FrameLoop::Main().OnPlatformEvent.Unsubscribe(_events);
    FrameLoop::Main().OnFrameShown.Unsubscribe(_shown);
    // Uninstalled before the member is destroyed, so that no one finds a dead device.
    if (_device && &IAudioDevice::Current() == _device.get()) IAudioDevice::SetCurrent(nullptr);
}

}  // namespace engine::sdl
