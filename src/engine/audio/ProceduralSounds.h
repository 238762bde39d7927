// The game's sounds, made at start instead of shipped: a soft tap, a chime for a match, a rising
// arpeggio for a win, a falling one for a loss, and a calm looping tune. Served through
// engine::Resources as "synth/tap", "synth/match", "synth/win", "synth/lose", "synth/music";
// WAV and OGG files under the assets folder load too.
#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class ProceduralSounds {
public:
    static constexpr int SampleRate = 44100;

    // The named sound (made once); null for an unknown name.
    static AudioClipPtr Get(std::string_view name);
    // Mono samples of the named sound; empty for an unknown name.
    static std::vector<std::int16_t> Samples(std::string_view name);
    // Audio clips from "synth/<name>" paths and from .wav / .ogg files.
    static void RegisterWithResources();
};

}  // namespace engine
