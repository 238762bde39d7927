// SDL_mixer voices, with the fallback to the silent driver.
#include "engine/backends/sdl/audio/SdlMixerAudioDevice.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/log/Log.h"

namespace engine::sdl {

namespace {
constexpr int kStartChannels = 16;
constexpr int kMaxChannels = 256;

bool TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}
}  // namespace

std::unique_ptr<SdlMixerAudioDevice> SdlMixerAudioDevice::Open() {
    if (!TryOpen()) {
        Log::Warning(std::string("Audio: no sound device (") + SDL_GetError() +
                     "); continuing without sound");
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!TryOpen()) {
            Log::Error(std::string("Audio: even the silent driver failed: ") + Mix_GetError());
            return nullptr;
        }
    }
    auto device = std::unique_ptr<SdlMixerAudioDevice>(new SdlMixerAudioDevice());
    device->_channelVoice.assign(Mix_AllocateChannels(kStartChannels), 0);
    Log::Info(std::string("Audio: playing through ") + device->DriverName());
    return device;
}

SdlMixerAudioDevice::~SdlMixerAudioDevice() {
    StopStream();
    Mix_HaltChannel(-1);
    for (auto& [id, chunk] : _chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const char* SdlMixerAudioDevice::DriverName() const {
    const char* name = SDL_GetCurrentAudioDriver();
    return name ? name : "none";
}

Mix_Chunk* SdlMixerAudioDevice::ChunkFor(const AudioClip& clip) {
    if (auto it = _chunks.find(clip.Id()); it != _chunks.end()) return it->second;
    const std::string& bytes = clip.Encoded();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        Log::Error("Audio: cannot decode '" + clip.Name() + "': " + Mix_GetError());
        return nullptr;
    }
    _chunks.emplace(clip.Id(), chunk);
    return chunk;
}

int SdlMixerAudioDevice::ChannelOf(VoiceId voice) const {
    if (voice == 0) return -1;
    auto it = std::find(_channelVoice.begin(), _channelVoice.end(), voice);
    return it == _channelVoice.end() ? -1 : int(it - _channelVoice.begin());
}

namespace {
int MixerVolume(float gain) {
    return int(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

void SdlMixerAudioDevice::StopStream() {
    if (!_stream) return;
    Mix_HaltMusic();
    Mix_FreeMusic(_stream);
    _stream = nullptr;
    _streamClip.reset();
    _streamVoice = 0;
}

VoiceId SdlMixerAudioDevice::Stream(const AudioClip& clip, bool loop, float gain) {
    if (_stream && Mix_PlayingMusic()) return 0;
    // The stream reads the clip's bytes on the audio thread: it keeps the clip alive.
    std::shared_ptr<const AudioClip> owner = clip.weak_from_this().lock();
    if (!owner) return 0;
    StopStream();
    const std::string& bytes = owner->Encoded();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    Mix_Music* music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    if (!music) {
        Log::Warning("Audio: cannot stream '" + clip.Name() + "' (" + Mix_GetError() +
                     "); decoding it whole");
        return 0;
    }
    Mix_VolumeMusic(MixerVolume(gain));
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
        Mix_FreeMusic(music);
        return 0;
    }
    if (_paused) Mix_PauseMusic();
    _stream = music;
    _streamClip = std::move(owner);
    _streamVoice = _next++;
    return _streamVoice;
}

VoiceId SdlMixerAudioDevice::Play(const AudioClip& clip, bool loop, float gain) {
    if (clip.Length() >= StreamFromSeconds && clip.Encoded().size() < std::size_t(INT32_MAX)) {
        if (VoiceId voice = Stream(clip, loop, gain)) return voice;
    }
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return 0;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 && int(_channelVoice.size()) < kMaxChannels) {
        _channelVoice.resize(Mix_AllocateChannels(int(_channelVoice.size()) * 2), 0);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0 || channel >= int(_channelVoice.size())) {
        Log::Warning("Audio: no free channel for '" + clip.Name() + "'");
        return 0;
    }
    Mix_Volume(channel, MixerVolume(gain));
    _channelVoice[channel] = _next;
    return _next++;
}

void SdlMixerAudioDevice::SetGain(VoiceId voice, float gain) {
    if (IsStreaming(voice)) {
        Mix_VolumeMusic(MixerVolume(gain));
        return;
    }
    int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixerVolume(gain));
}

void SdlMixerAudioDevice::Stop(VoiceId voice) {
    if (IsStreaming(voice)) {
        StopStream();
        return;
    }
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    _channelVoice[channel] = 0;
}

void SdlMixerAudioDevice::SetPaused(bool paused) {
    _paused = paused;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

bool SdlMixerAudioDevice::IsPlaying(VoiceId voice) const {
    if (IsStreaming(voice)) return Mix_PlayingMusic() != 0;
    int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace engine::sdl
