// SDL_mixer voices, with the fallback to the silent driver.
#include "engine/backends/sdl/audio/SdlMixerAudioDevice.h"

#include <SDL2/SDL.h>

#include <algorithm>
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

VoiceId SdlMixerAudioDevice::Play(const AudioClip& clip, bool loop, float gain) {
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
    Mix_Volume(channel, int(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
    _channelVoice[channel] = _next;
    return _next++;
}

void SdlMixerAudioDevice::SetGain(VoiceId voice, float gain) {
    int channel = ChannelOf(voice);
    if (channel >= 0)
        Mix_Volume(channel, int(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
}

void SdlMixerAudioDevice::Stop(VoiceId voice) {
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    _channelVoice[channel] = 0;
}

void SdlMixerAudioDevice::SetPaused(bool paused) {
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

bool SdlMixerAudioDevice::IsPlaying(VoiceId voice) const {
    int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace engine::sdl
