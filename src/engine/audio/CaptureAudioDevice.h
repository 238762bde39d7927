// A software mixer that records what the game plays: every voice is decoded, scaled by its gain
// (which follows the mixer while it sounds) and summed into one mono 16-bit track, rendered up
// to the clock's time before every change, so the track keeps the frame clock's pace. When an
// inner device is given, every call is passed on to it too, so a windowed run still sounds.
// Finish writes the track as a WAV file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/IAudioDevice.h"

namespace engine {

class CaptureAudioDevice : public IAudioDevice {
public:
    static constexpr int SampleRate = 44100;

    struct Summary {
        double seconds = 0.0;
        float peak = 0.0f;             // largest absolute sample before limiting, 1 = full scale
        double rms = 0.0;              // over the whole track
        std::int64_t clipped = 0;      // samples that went past full scale
        std::int64_t undecodable = 0;  // voices whose clip the capture could not read
    };

    // `clock` in seconds; the engine's unscaled game time by default.
    explicit CaptureAudioDevice(IAudioDevice* inner = nullptr, std::function<double()> clock = {});

    VoiceId Play(const AudioClip& clip, bool loop, float gain) override;
    void SetGain(VoiceId voice, float gain) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetPaused(bool paused) override {
        if (_inner) _inner->SetPaused(paused);
    }

    // Renders up to the clock's time.
    void Advance() const;
    const std::vector<std::int16_t>& Track() const { return _track; }
    Summary Measure() const;
    // Renders up to now and writes the track (atomically); false with a log line on failure.
    bool Finish(const std::filesystem::path& file);

private:
    struct Pcm {
        std::vector<float> samples;  // mono at SampleRate, -1..1
    };
    struct Voice {
        std::shared_ptr<const Pcm> pcm;
        std::size_t position = 0;
        bool loop = false;
        float gain = 0.0f;
        VoiceId inner = 0;
    };

    std::shared_ptr<const Pcm> Decoded(const AudioClip& clip);
    void RenderTo(std::int64_t sample) const;

    IAudioDevice* _inner;
    std::function<double()> _clock;
    double _start;
    std::unordered_map<std::uint64_t, std::shared_ptr<const Pcm>> _decoded;  // by clip id
    // Rendering is caught up from const queries too: it is the device's clock, not its state.
    mutable std::map<VoiceId, Voice> _voices;
    mutable std::vector<std::int16_t> _track;
    mutable std::vector<float> _mix;
    mutable float _peak = 0.0f;
    mutable double _sumSquares = 0.0;
    mutable std::int64_t _clipped = 0;
    std::int64_t _undecodable = 0;
    VoiceId _next = 1;
};

}  // namespace engine
