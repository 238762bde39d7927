// One audio player on a scene object: the effect pool and the music player are made of these.
// Play sets clip, loop flag, output group and volume from a table entry and starts from the
// beginning.
#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "framework/services/sound/SoundConfig.h"

namespace corvane {

class SoundItem : public engine::Component {
public:
    void Play(const SoundConfig& data, engine::AudioMixerGroup* group);
    bool IsPlaying() const { return _audioSource && _audioSource->IsPlaying(); }
    engine::AudioSource* Source() const { return _audioSource.get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    std::unique_ptr<engine::AudioSource> _audioSource;
};

}  // namespace corvane
