// The audio of a run: opens the SDL_mixer device (none when headless: the silent device keeps
// time instead), installs it as the current device, and makes the game's sounds loadable.
#pragma once

#include <memory>

#include "engine/backends/sdl/audio/SdlMixerAudioDevice.h"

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
};

}  // namespace engine::sdl
