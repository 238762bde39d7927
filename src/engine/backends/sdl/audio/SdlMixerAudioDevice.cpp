// SDL_mixer voices, with the fallback to the silent driver.
#include "engine/backends/sdl/audio/SdlMixerAudioDevice.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/backends/sdl/audio/MixerLibrary.h"
#include "engine/log/Log.h"

namespace engine::sdl {

namespace {
// Channels double when they run out: 16, 32, 64, 128, 256.
constexpr int kStartChannels = 16;
constexpr int kMaxChannels = 256;

// Undoes the subsystem start if the mixer cannot open, so a second attempt chooses its audio
// driver afresh.
bool TryOpen(const MixerLibrary& mix) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (mix.OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}
}  // namespace

std::unique_ptr<SdlMixerAudioDevice> SdlMixerAudioDevice::Open() {
    const MixerLibrary* mix = MixerLibrary::Get();
    if (!mix) return nullptr;
    if (!TryOpen(*mix)) {
        Log::Warning(std::string("Audio: no sound device (") + SDL_GetError() +
                     "); continuing without sound");
        // SDL reads this variable when the audio subsystem starts, so it has to be set before the
        // second attempt.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!TryOpen(*mix)) {
            Log::Error(std::string("Audio: even the silent driver failed: ") + SDL_GetError());
            return nullptr;
        }
    }
    auto device = std::unique_ptr<SdlMixerAudioDevice>(new SdlMixerAudioDevice(*mix));
    // The index is the mixer channel and the value the voice last started on it, with 0 for none.
    // The size is the number of channels actually granted.
    device->_channelVoice.assign(mix->AllocateChannels(kStartChannels), 0);
    Log::Info(std::string("Audio: playing through ") + device->DriverName());
    return device;
}

SdlMixerAudioDevice::~SdlMixerAudioDevice() {
    // Playback stops before the data it reads is freed, and the chunks are freed while the mixer
    // is still open.
    StopStream();
    _mix->HaltChannel(-1);
    for (auto& [id, chunk] : _chunks) _mix->FreeChunk(chunk);
    _mix->CloseAudio();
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
    // The 1 makes the mixer close `rw`, on failure too. The clip's bytes are needed only during
    // this call, since the chunk holds decoded sound.
    Mix_Chunk* chunk = rw ? _mix->LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        Log::Error("Audio: cannot decode '" + clip.Name() + "': " + SDL_GetError());
        return nullptr;
    }
    // Kept until the device is destroyed, so playing the clip again skips decoding. Failures are
    // not stored and are tried again.
    _chunks.emplace(clip.Id(), chunk);
    return chunk;
}

int SdlMixerAudioDevice::ChannelOf(VoiceId voice) const {
    // Unused channels hold 0, so searching for voice 0 would wrongly find one of them.
    if (voice == 0) return -1;
    auto it = std::find(_channelVoice.begin(), _channelVoice.end(), voice);
    return it == _channelVoice.end() ? -1 : int(it - _channelVoice.begin());
}

namespace {
int MixerVolume(float gain) {
    // Maps 0 to 1 onto the mixer's 0 to 128, rounded: 0.3 gives 38.4 and so 38. Gains outside the
    // range are clamped.
    return int(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

void SdlMixerAudioDevice::StopStream() {
    if (!_stream) return;
    // The order matters: halt, free the music, and only then release the clip whose bytes it was
    // reading.
    _mix->HaltMusic();
    _mix->FreeMusic(_stream);
    _stream = nullptr;
    _streamClip.reset();
    _streamVoice = 0;
}

VoiceId SdlMixerAudioDevice::Stream(const AudioClip& clip, bool loop, float gain) {
    // The mixer has one music stream. While it is busy the 0 sends Play on to an ordinary channel;
    // a stream that has run out is replaced.
    if (_stream && _mix->PlayingMusic()) return 0;
    // The stream reads the clip's bytes on the audio thread: it keeps the clip alive.
    std::shared_ptr<const AudioClip> owner = clip.weak_from_this().lock();
    // Without a shared_ptr owner the clip's lifetime cannot be extended, so it is not streamed.
    if (!owner) return 0;
    StopStream();
    const std::string& bytes = owner->Encoded();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    Mix_Music* music = rw ? _mix->LoadMUS_RW(rw, 1) : nullptr;
    if (!music) {
        Log::Warning("Audio: cannot stream '" + clip.Name() + "' (" + SDL_GetError() +
                     "); decoding it whole");
        return 0;
    }
    _mix->VolumeMusic(MixerVolume(gain));
    // For music 1 means play once, whereas the channel call in Play counts extra repeats and takes
    // 0 for that. In both, -1 loops forever.
    if (_mix->PlayMusic(music, loop ? -1 : 1) != 0) {
        _mix->FreeMusic(music);
        return 0;
    }
    // Newly started music runs at once, so a stream begun while paused is held here.
    if (_paused) _mix->PauseMusic();
    _stream = music;
    _streamClip = std::move(owner);
    // Streams and channels draw ids from the same counter, so an id never names one of each.
    _streamVoice = _next++;
    return _streamVoice;
}

VoiceId SdlMixerAudioDevice::Play(const AudioClip& clip, bool loop, float gain) {
    // The size limit comes from SDL_RWFromConstMem, which takes an int. A stream that cannot start
    // falls through to decoding the whole clip.
    if (clip.Length() >= StreamFromSeconds && clip.Encoded().size() < std::size_t(INT32_MAX)) {
        if (VoiceId voice = Stream(clip, loop, gain)) return voice;
    }
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return 0;
    // The first -1 picks any free channel, the last one sets no time limit.
    int channel = _mix->PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
    if (channel < 0 && int(_channelVoice.size()) < kMaxChannels) {
        // Existing entries keep their index, so voices already playing stay reachable; new ones
        // start at 0.
        _channelVoice.resize(_mix->AllocateChannels(int(_channelVoice.size()) * 2), 0);
        channel = _mix->PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
    }
    if (channel < 0 || channel >= int(_channelVoice.size())) {
        Log::Warning("Audio: no free channel for '" + clip.Name() + "'");
        return 0;
    }
    _mix->Volume(channel, MixerVolume(gain));
    // Overwrites the finished voice that used this channel before. Its id is then no longer found,
    // so late calls with it cannot touch the new sound.
    _channelVoice[channel] = _next;
    return _next++;
}

void SdlMixerAudioDevice::SetGain(VoiceId voice, float gain) {
    if (IsStreaming(voice)) {
        _mix->VolumeMusic(MixerVolume(gain));
        return;
    }
    int channel = ChannelOf(voice);
    if (channel >= 0) _mix->Volume(channel, MixerVolume(gain));
}

void SdlMixerAudioDevice::Stop(VoiceId voice) {
    if (IsStreaming(voice)) {
        StopStream();
        return;
    }
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    _mix->HaltChannel(channel);
    _channelVoice[channel] = 0;
}

void SdlMixerAudioDevice::SetPaused(bool paused) {
    // Remembered for streams started later; the -1 below addresses all channels.
    _paused = paused;
    if (paused) {
        _mix->Pause(-1);
        _mix->PauseMusic();
    } else {
        _mix->Resume(-1);
        _mix->ResumeMusic();
    }
}

bool SdlMixerAudioDevice::IsPlaying(VoiceId voice) const {
    if (IsStreaming(voice)) return _mix->PlayingMusic() != 0;
    int channel = ChannelOf(voice);
    // A channel keeps its voice id after the sound ends, so the mixer must be asked as well. A
    // paused sound still counts as playing.
    return channel >= 0 && _mix->Playing(channel) != 0;
}

}  // namespace engine::sdl
