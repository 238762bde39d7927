// The audio device over SDL2_mixer: one mixer channel per voice (more are added when all are
// busy), short clips decoded once into chunks. A long clip (the music) is streamed instead,
// decoded a little at a time from its encoded bytes: decoded whole it would take twice its
// encoded size again (17 MB for the game's tune). One long clip streams at a time; another
// starting meanwhile is decoded as a chunk. When no sound device opens it falls back to SDL's
// silent "dummy" driver, so timing and playing state still work and the game runs on.
#pragma once

#include <SDL2/SDL_mixer.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/IAudioDevice.h"
#include "engine/backends/sdl/audio/MixerLibrary.h"

namespace engine::sdl {

class SdlMixerAudioDevice : public IAudioDevice {
public:
    // Null (with a log line) only when SDL2_mixer cannot be loaded or even the silent driver
    // cannot start.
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
    // Clips at least this long are streamed.
    static constexpr double StreamFromSeconds = 8.0;
    // Clips decoded into chunks so far; tests see that music is streamed.
    std::size_t ChunkCount() const { return _chunks.size(); }
    bool IsStreaming(VoiceId voice) const { return voice != 0 && voice == _streamVoice; }

private:
    explicit SdlMixerAudioDevice(const MixerLibrary& mix) : _mix(&mix) {}
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    int ChannelOf(VoiceId voice) const;
    // Starts `clip` on the music stream; 0 when it cannot (the stream is busy, or it fails).
    VoiceId Stream(const AudioClip& clip, bool loop, float gain);
    void StopStream();

    const MixerLibrary* _mix;
    std::unordered_map<std::uint64_t, Mix_Chunk*> _chunks;  // by clip id
    std::vector<VoiceId> _channelVoice;                     // voice on each channel
    VoiceId _next = 1;
    Mix_Music* _stream = nullptr;
    std::shared_ptr<const AudioClip> _streamClip;  // its bytes, read while it plays
    VoiceId _streamVoice = 0;
    bool _paused = false;
};

}  // namespace engine::sdl
