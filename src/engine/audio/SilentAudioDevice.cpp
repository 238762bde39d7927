// The silent device and the current-device switch.
#include "engine/audio/SilentAudioDevice.h"

#include <limits>

#include "engine/time/Time.h"

namespace engine {

namespace {
// Keeps one process-wide pointer to the active device and falls back to a device that only does
// bookkeeping. Play files an end time and a gain under a fresh id; the other calls look that id
// up, and a voice ends by the clock passing its end time.
IAudioDevice* current = nullptr;
}

IAudioDevice& IAudioDevice::Current() {
    static SilentAudioDevice silent;
    return current ? *current : silent;
}

void IAudioDevice::SetCurrent(IAudioDevice* device) {
    // Only the pointer is kept, so the device must outlive its use here or be replaced first.
    current = device;
}

SilentAudioDevice::SilentAudioDevice(std::function<double()> clock)
    : _clock(clock ? std::move(clock) : [] { return Time::UnscaledTime(); }) {}

VoiceId SilentAudioDevice::Play(const AudioClip& clip, bool loop, float gain) {
    // Finished voices are forgotten as new ones start, so the table stays small.
    double now = _clock();
    // Looping voices end at infinity, so this never drops them; only Stop does.
    std::erase_if(_voices, [now](const auto& v) { return v.second.end <= now; });
    VoiceId id = _next++;
    _voices[id] = {loop ? std::numeric_limits<double>::infinity() : now + clip.Length(), gain};
    return id;
}

void SilentAudioDevice::SetGain(VoiceId voice, float gain) {
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.gain = gain;
}

void SilentAudioDevice::Stop(VoiceId voice) {
    _voices.erase(voice);
}

bool SilentAudioDevice::IsPlaying(VoiceId voice) const {
    auto it = _voices.find(voice);
    return it != _voices.end() && it->second.end > _clock();
}

float SilentAudioDevice::Gain(VoiceId voice) const {
    auto it = _voices.find(voice);
    return it == _voices.end() ? 0.0f : it->second.gain;
}

}  // namespace engine
