// See TileSounds.h.
#include "tilegame/views/TileSounds.h"

#include "engine/time/Time.h"
#include "framework/services/sound/SoundIds.h"
#include "framework/services/sound/SoundsAndVibroService.h"

namespace tripletile {
namespace {

using corvane::AudioGroup;
using corvane::SoundsAndVibroService;

// The same sound started twice at the same moment only sounds louder (the copies add up in
// phase): taps and landings of one frame make one sound.
bool FirstThisFrame(std::int64_t& lastFrame) {
    std::int64_t frame = engine::Time::FrameCount();
    if (frame == lastFrame) return false;
    lastFrame = frame;
    return true;
}

std::int64_t lastPickFrame = -1, lastLandFrame = -1;
double lastTripleTime = -1.0;

}  // namespace

void TileSounds::Pick() {
    auto* sounds = SoundsAndVibroService::Instance();
    if (sounds && FirstThisFrame(lastPickFrame))
        sounds->PlaySound(corvane::SoundIds::TilePick, AudioGroup::Game);
}

void TileSounds::Land() {
    auto* sounds = SoundsAndVibroService::Instance();
    if (sounds && FirstThisFrame(lastLandFrame))
        sounds->PlaySound(corvane::SoundIds::TileLand, AudioGroup::Game);
}

void TileSounds::Triple() {
    // The three tiles leave one after another: one chime for them.
    auto* sounds = SoundsAndVibroService::Instance();
    double now = engine::Time::UnscaledTime();
    if (!sounds ||
        (lastTripleTime >= 0.0 && now >= lastTripleTime && now - lastTripleTime < TripleSeconds))
        return;
    lastTripleTime = now;
    sounds->PlaySound(corvane::SoundIds::Triple, AudioGroup::Game);
    sounds->Vibration(corvane::VibrationType::Light);
}

}  // namespace tripletile
