// SDL2_mixer, loaded when the sound device opens rather than when the game starts. The mixer
// brings some thirty decoder and sound-server libraries with it; mapping them at start made
// the first frame wait for them, and a headless run (which never opens a sound device) carried
// their pages for nothing.
#pragma once

#include <SDL2/SDL_mixer.h>

namespace engine::sdl {

struct MixerLibrary {
    decltype(&::Mix_OpenAudio) OpenAudio;
    decltype(&::Mix_CloseAudio) CloseAudio;
    decltype(&::Mix_AllocateChannels) AllocateChannels;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&::Mix_FreeChunk) FreeChunk;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&::Mix_Volume) Volume;
    decltype(&::Mix_HaltChannel) HaltChannel;
    decltype(&::Mix_Pause) Pause;
    decltype(&::Mix_Resume) Resume;
    decltype(&::Mix_Playing) Playing;
    decltype(&::Mix_LoadMUS_RW) LoadMUS_RW;
    decltype(&::Mix_FreeMusic) FreeMusic;
    decltype(&::Mix_PlayMusic) PlayMusic;
    decltype(&::Mix_VolumeMusic) VolumeMusic;
    decltype(&::Mix_HaltMusic) HaltMusic;
    decltype(&::Mix_PauseMusic) PauseMusic;
    decltype(&::Mix_ResumeMusic) ResumeMusic;
    decltype(&::Mix_PlayingMusic) PlayingMusic;

    // The library, loaded on the first call (and kept for the process); null, with one error
    // line, when it or one of its functions is missing.
    static const MixerLibrary* Get();
};

}  // namespace engine::sdl
