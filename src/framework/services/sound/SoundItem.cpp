// See SoundItem.h.
#include "framework/services/sound/SoundItem.h"

namespace corvane {

// Owns an audio source from Awake to OnDestroy and reloads it from a table entry on each Play;
// outside that span Play does nothing.
void SoundItem::Awake() {
    if (!_audioSource) _audioSource = std::make_unique<engine::AudioSource>();
}

void SoundItem::OnDestroy() {
    _audioSource.reset();
}

void SoundItem::Play(const SoundConfig& data, engine::AudioMixerGroup* group) {
    if (!_audioSource) return;
    _audioSource->clip = data.Clip;
    _audioSource->loop = data.Loop;
    _audioSource->outputAudioMixerGroup = group;
    _audioSource->SetVolume(data.Volume);
    _audioSource->Play();
}

}  // namespace corvane
