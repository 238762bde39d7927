// An audio player: a clip, loop flag, own volume (linear, 0..1) and output group. Play starts
// the clip from the beginning (stopping what this player was playing); the sounding gain
// follows the mixer while it plays, so switching a group off or on affects playing sounds.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/IAudioDevice.h"

namespace engine {

class AudioSource {
public:
    explicit AudioSource(AudioMixer& mixer = AudioMixer::Main());
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    AudioClipPtr clip;
    bool loop = false;
    AudioMixerGroup* outputAudioMixerGroup = nullptr;  // null: the master group

    float Volume() const { return _volume; }
    void SetVolume(float volume);  // clamped to [0, 1]

    void Play();
    void Stop();
    bool IsPlaying() const;
    // Gain sent to the device: volume times the output group's chain.
    float EffectiveGain() const;

private:
    void Refresh();

    AudioMixer& _mixer;
    float _volume = 1.0f;
    VoiceId _voice = 0;
    IAudioDevice* _device = nullptr;  // the device `_voice` belongs to
    SubscriptionId _subscription = 0;
};

}  // namespace engine
