// One entry of the sound table: an id, its clip (null when the clip could not be loaded: the id
// stays silent), whether it loops, and its own volume (0..1). IsMusic is descriptive only.
#pragma once

#include <string>

#include "engine/audio/AudioClip.h"

namespace corvane {

struct SoundConfig {
    std::string Id;
    std::string ClipPath;  // the clip's resource path, e.g. "synth/click" or "sounds/door.wav"
    engine::AudioClipPtr Clip;
    bool Loop = false;
    bool IsMusic = false;
    float Volume = 1.0f;
};

}  // namespace corvane
