// The audio of a run: opens the SDL_mixer device (none when headless: the silent device keeps
// time instead), installs it as the current device, makes the game's sounds loadable, and
// holds the current device's voices while the application is in the background. Opening a
// device takes tens of milliseconds, so by default it waits until the first frame is on
// screen; sounds started before that keep their timing on the silent device.
#pragma once

#include <cstddef>
#include <memory>

#include "engine/backends/sdl/audio/SdlMixerAudioDevice.h"
#include "engine/events/Event.h"

namespace engine::sdl {

class SdlAudio {
public:
    // `openAtOnce`: open the device now (a capture wraps it from the start).
    explicit SdlAudio(bool headless, bool openAtOnce = false);
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool HasDevice() const { return _device != nullptr; }
    // Decoded effect clips the device holds.
    std::size_t ChunkCount() const { return _device ? _device->ChunkCount() : 0; }

private:
    void Open();

    std::unique_ptr<SdlMixerAudioDevice> _device;
    SubscriptionId _events = 0;
    SubscriptionId _shown = 0;
    bool _waiting = false;
};

}  // namespace engine::sdl
