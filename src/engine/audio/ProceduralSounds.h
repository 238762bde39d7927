// Sounds made at start instead of shipped, each rendered once on first use and kept. The engine
// has a few test tones of its own (a soft tap, a chime, a rising and a falling arpeggio and a
// short looping tune: "tap", "match", "win", "lose", "music"); the game registers its own sound
// set by name. Served through engine::Resources as "synth/<name>"; WAV and OGG files under the
// assets folder load too.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class ProceduralSounds {
public:
    static constexpr int SampleRate = 44100;
    using Maker = std::function<std::vector<std::int16_t>()>;

    // Adds (or replaces, before its first use) a named sound made by `maker` (mono samples at
    // SampleRate). With its length given (a loop's), the clip is made only when a device first
    // needs its samples.
    static void Register(std::string name, Maker maker, double lengthSeconds = 0.0);
    static bool Has(std::string_view name);

    // The named sound (made once); null for an unknown name.
    static AudioClipPtr Get(std::string_view name);
    // Mono samples of the named sound; empty for an unknown name.
    static std::vector<std::int16_t> Samples(std::string_view name);
    // Audio clips from "synth/<name>" paths and from .wav / .ogg files.
    static void RegisterWithResources();
};

}  // namespace engine
