// A device that plays nothing but keeps time: a voice "plays" for its clip's length (forever
// when looping) on the given clock, so the game's player pools behave as with sound.
#pragma once

#include <functional>
#include <unordered_map>

#include "engine/audio/IAudioDevice.h"

namespace engine {

class SilentAudioDevice : public IAudioDevice {
public:
    // `clock` in seconds; the engine's unscaled game time by default.
    explicit SilentAudioDevice(std::function<double()> clock = {});

    VoiceId Play(const AudioClip& clip, bool loop, float gain) override;
    void SetGain(VoiceId voice, float gain) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    bool PlaysSamples() const override { return false; }
    float Gain(VoiceId voice) const;

private:
    struct Voice {
        double end;  // clock time it stops; infinite when looping
        float gain;
    };
    std::function<double()> _clock;
    std::unordered_map<VoiceId, Voice> _voices;
    VoiceId _next = 1;
};

}  // namespace engine
