// Audio players over the current device.
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioSource::AudioSource(AudioMixer& mixer) : _mixer(mixer) {
    // The callback captures `this`, so the player cannot be copied and must unsubscribe on
    // destruction; the mixer has to outlive it.
    _subscription = _mixer.OnChanged.Subscribe([this] { Refresh(); });
}

AudioSource::~AudioSource() {
    _mixer.OnChanged.Unsubscribe(_subscription);
    Stop();
}

void AudioSource::SetVolume(float volume) {
    // NaN becomes silence, as std::clamp would pass it on.
    _volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    Refresh();
}

float AudioSource::EffectiveGain() const {
    const AudioMixerGroup* group = outputAudioMixerGroup ? outputAudioMixerGroup : _mixer.Master();
    return _volume * group->EffectiveGain();
}

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    // Remembered with the voice, so later calls reach the device that issued it even if the
    // current device has changed.
    _device = &IAudioDevice::Current();
    _voice = _device->Play(*clip, loop, EffectiveGain());
}

void AudioSource::Stop() {
    if (_voice && _device) _device->Stop(_voice);
    _voice = 0;
}

bool AudioSource::IsPlaying() const {
    return _voice && _device && _device->IsPlaying(_voice);
}

void AudioSource::Refresh() {
    // A stopped or finished voice is skipped; the next Play computes its gain afresh.
    if (IsPlaying()) _device->SetGain(_voice, EffectiveGain());
}

}  // namespace engine
