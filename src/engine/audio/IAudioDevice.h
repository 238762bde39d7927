// What plays sounds: voices started from clips, with a gain that can change while they sound.
// SDL_mixer provides the real one; the silent device stands in for headless runs and when no
// sound device can be opened, and still reports voices as playing for their clip's length.
#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine {

using VoiceId = std::uint64_t;  // 0: none

class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
    // Starts `clip` from its beginning; 0 when it cannot play.
    virtual VoiceId Play(const AudioClip& clip, bool loop, float gain) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // The application went to the background (true) or came back: a device that plays on a
    // thread of its own holds every voice meanwhile, as a phone game falls silent.
    virtual void SetPaused(bool /*paused*/) {}
    // Whether voices need the clips' samples (false for a device that only times them).
    virtual bool PlaysSamples() const { return true; }

    // The device players use; the silent device until a backend installs another.
    static IAudioDevice& Current();
    static void SetCurrent(IAudioDevice* device);  // null: back to the silent device
};

}  // namespace engine
