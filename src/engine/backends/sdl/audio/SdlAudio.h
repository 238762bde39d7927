// The audio of a run: opens the SDL_mixer device (none when headless: the silent device keeps
// time instead), installs it as the current device, makes the game's sounds loadable, and
// holds the current device's voices while the application is in the background.
#pragma once

#include <memory>

#include "engine/backends/sdl/audio/SdlMixerAudioDevice.h"
#include "engine/events/Event.h"

namespace engine::sdl {

class SdlAudio {
public:
    explicit SdlAudio(bool headless);
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool HasDevice() const { return _device != nullptr; }

private:
    std::unique_ptr<SdlMixerAudioDevice> _device;
    SubscriptionId _events = 0;
};

}  // namespace engine::sdl
