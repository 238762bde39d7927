// Loading SDL2_mixer by name through SDL's shared-object loader.
#include "engine/backends/sdl/audio/MixerLibrary.h"

#include <SDL2/SDL.h>

#include <string>

#include "engine/backends/sdl/library/SharedLibrary.h"
#include "engine/log/Log.h"

namespace engine::sdl {

namespace {

// F is deduced from the struct member, so the cast gets the exact signature that the SDL_mixer
// header declares. Names that are not found are gathered in `missing`, separated by commas, as in
// "Mix_Pause, Mix_Resume".
template <typename F>
bool Bind(void* library, const char* name, F& out, std::string& missing) {
    out = reinterpret_cast<F>(SDL_LoadFunction(library, name));
    if (!out) missing += std::string(missing.empty() ? "" : ", ") + name;
    return out != nullptr;
}

const MixerLibrary* Load() {
    void* library = OpenFirstLibrary(
        {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so", "libSDL2_mixer-2.0.so", "SDL2_mixer.dll"});
    if (!library) {
        Log::Error(std::string("Audio: cannot load SDL2_mixer: ") + SDL_GetError());
        return nullptr;
    }
    // Static because callers keep the returned pointer; it must outlive this function.
    static MixerLibrary mix{};
    std::string missing;
    // The results are ignored on purpose: binding goes on after a failure so that one log line can
    // name all the missing functions.
    Bind(library, "Mix_OpenAudio", mix.OpenAudio, missing);
    Bind(library, "Mix_CloseAudio", mix.CloseAudio, missing);
    Bind(library, "Mix_AllocateChannels", mix.AllocateChannels, missing);
    Bind(library, "Mix_LoadWAV_RW", mix.LoadWAV_RW, missing);
    Bind(library, "Mix_FreeChunk", mix.FreeChunk, missing);
    Bind(library, "Mix_PlayChannelTimed", mix.PlayChannelTimed, missing);
    Bind(library, "Mix_Volume", mix.Volume, missing);
    Bind(library, "Mix_HaltChannel", mix.HaltChannel, missing);
    Bind(library, "Mix_Pause", mix.Pause, missing);
    Bind(library, "Mix_Resume", mix.Resume, missing);
    Bind(library, "Mix_Playing", mix.Playing, missing);
    Bind(library, "Mix_LoadMUS_RW", mix.LoadMUS_RW, missing);
    Bind(library, "Mix_FreeMusic", mix.FreeMusic, missing);
    Bind(library, "Mix_PlayMusic", mix.PlayMusic, missing);
    Bind(library, "Mix_VolumeMusic", mix.VolumeMusic, missing);
    Bind(library, "Mix_HaltMusic", mix.HaltMusic, missing);
    Bind(library, "Mix_PauseMusic", mix.PauseMusic, missing);
    Bind(library, "Mix_ResumeMusic", mix.ResumeMusic, missing);
    Bind(library, "Mix_PlayingMusic", mix.PlayingMusic, missing);
    if (!missing.empty()) {
        Log::Error("Audio: SDL2_mixer lacks " + missing);
        // The pointers already bound are invalid after this, so the table must not be handed out.
        SDL_UnloadObject(library);
        return nullptr;
    }
    return &mix;  // the library stays loaded: the audio thread runs its code
}

}  // namespace

const MixerLibrary* MixerLibrary::Get() {
    // The static's initializer runs once, even if several threads call at the same time. A failure
    // is remembered as well: later calls return null without searching or logging again.
    static const MixerLibrary* loaded = Load();
    return loaded;
}

}  // namespace engine::sdl
