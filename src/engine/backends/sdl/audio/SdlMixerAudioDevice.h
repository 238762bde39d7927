// The audio device over SDL2_mixer: one mixer channel per voice (more are added when all are
// busy), clips decoded once into chunks. When no sound device opens it falls back to SDL's
// silent "dummy" driver, so timing and playing state still work and the game runs on.
#pragma once

#include <SDL2/SDL_mixer.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/IAudioDevice.h"

namespace engine::sdl {

class SdlMixerAudioDevice : public IAudioDevice {
public:
    // Null (with a log line) only when even the silent driver cannot start.
    static std::unique_ptr<SdlMixerAudioDevice> Open();
    ~SdlMixerAudioDevice() override;
    SdlMixerAudioDevice(const SdlMixerAudioDevice&) = delete;
    SdlMixerAudioDevice& operator=(const SdlMixerAudioDevice&) = delete;

    VoiceId Play(const AudioClip& clip, bool loop, float gain) override;
    void SetGain(VoiceId voice, float gain) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetPaused(bool paused) override;

    // The SDL audio driver in use ("pulseaudio", "alsa", "dummy", ...).
    const char* DriverName() const;

private:
    SdlMixerAudioDevice() = default;
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    int ChannelOf(VoiceId voice) const;

    std::unordered_map<std::uint64_t, Mix_Chunk*> _chunks;  // by clip id
    std::vector<VoiceId> _channelVoice;                     // voice on each channel
    VoiceId _next = 1;
};

}  // namespace engine::sdl
