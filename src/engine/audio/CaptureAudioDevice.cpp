// The capture mixer: decoding, rendering to the clock and writing the track.
#include "engine/audio/CaptureAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Wav.h"
#include "engine/io/FileIO.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {

CaptureAudioDevice::CaptureAudioDevice(IAudioDevice* inner, std::function<double()> clock)
    : _inner(inner), _clock(clock ? std::move(clock) : [] { return Time::UnscaledTime(); }) {
    // Sample 0 of the track is the moment of construction.
    _start = _clock();
}

std::shared_ptr<const CaptureAudioDevice::Pcm> CaptureAudioDevice::Decoded(const AudioClip& clip) {
    // Failures are cached as null too, so an unreadable clip is decoded and logged once, not on
    // each play.
    if (auto it = _decoded.find(clip.Id()); it != _decoded.end()) return it->second;
    std::shared_ptr<Pcm> pcm;
    if (std::optional<Wav::Pcm> wav = Wav::Decode(clip.Encoded())) {
        pcm = std::make_shared<Pcm>();
        // Channels are averaged and other rates resampled linearly: a check track, not a master.
        std::size_t frames = wav->samples.size() / std::size_t(wav->channels);
        double step = double(wav->sampleRate) / SampleRate;
        // At 22050 Hz the step is 0.5, so 100 frames give 99 / 0.5 + 1 = 199 samples; the last
        // falls on frame 99, inside the source.
        std::size_t out = frames == 0 ? 0 : std::size_t(double(frames - 1) / step) + 1;
        pcm->samples.resize(out);
        auto frameAt = [&](std::size_t f) {
            float sum = 0.0f;
            for (int c = 0; c < wav->channels; ++c)
                sum += wav->samples[f * std::size_t(wav->channels) + std::size_t(c)];
            return sum / (32768.0f * float(wav->channels));
        };
        for (std::size_t i = 0; i < out; ++i) {
            double at = double(i) * step;
            auto f = std::size_t(at);
            float frac = float(at - double(f));
            float a = frameAt(f);
            // The last frame has no successor to blend with, so it is held.
            float b = f + 1 < frames ? frameAt(f + 1) : a;
            pcm->samples[i] = a + (b - a) * frac;
        }
    } else {
        Log::Warning("Audio capture: cannot read '" + clip.Name() +
                     "' (only 16-bit PCM WAV); it is silent in the capture");
    }
    _decoded.emplace(clip.Id(), pcm);
    return pcm;
}

void CaptureAudioDevice::RenderTo(std::int64_t sample) const {
    // The track's length is the render position. If the clock stands still or goes back, nothing
    // is rendered.
    auto count = sample - std::int64_t(_track.size());
    if (count <= 0) return;
    _mix.assign(std::size_t(count), 0.0f);
    for (auto it = _voices.begin(); it != _voices.end();) {
        Voice& v = it->second;
        const std::vector<float>& s = v.pcm->samples;
        std::size_t i = 0;
        // Fills the block in runs. A 100-sample loop at position 90 with 25 wanted adds 10, wraps,
        // adds 15 and ends at 15. The empty check stops an empty looping clip from spinning
        // forever.
        while (i < _mix.size() && !s.empty()) {
            if (v.position >= s.size()) {
                if (!v.loop) break;
                v.position = 0;
            }
            std::size_t n = std::min(_mix.size() - i, s.size() - v.position);
            for (std::size_t k = 0; k < n; ++k) _mix[i + k] += v.gain * s[v.position + k];
            i += n;
            v.position += n;
        }
        // An empty voice has no length of its own, so it lasts as long as the inner device plays
        // it. A looping one stays until it is stopped.
        bool done =
            s.empty() ? !(_inner && _inner->IsPlaying(v.inner)) : !v.loop && v.position >= s.size();
        it = done ? _voices.erase(it) : std::next(it);
    }
    _track.reserve(_track.size() + _mix.size());
    for (float m : _mix) {
        // Peak and loudness are taken before limiting, so overload shows in the summary although
        // the stored sample is held to full scale.
        float a = std::fabs(m);
        _peak = std::max(_peak, a);
        _sumSquares += double(m) * double(m);
        if (a > 1.0f) ++_clipped;
        _track.push_back(std::int16_t(std::lround(std::clamp(m, -1.0f, 1.0f) * 32767.0f)));
    }
}

void CaptureAudioDevice::Advance() const {
    // Rounds to the nearest sample; half a second after the start gives 22050.
    RenderTo(std::int64_t(std::floor((_clock() - _start) * SampleRate + 0.5)));
}

VoiceId CaptureAudioDevice::Play(const AudioClip& clip, bool loop, float gain) {
    // Time up to now is rendered before the voice is added, so the sound begins at the current
    // clock time.
    Advance();
    VoiceId inner = _inner ? _inner->Play(clip, loop, gain) : 0;
    std::shared_ptr<const Pcm> pcm = Decoded(clip);
    if (!pcm) {
        // Counts plays, not distinct clips.
        ++_undecodable;
        // Kept as an empty voice while the inner device plays it, so its state still reads true.
        if (!inner) return 0;
        pcm = std::make_shared<Pcm>();
    }
    // These ids are separate from the inner device's and start at 1, leaving 0 to mean no voice.
    VoiceId id = _next++;
    _voices[id] = {std::move(pcm), 0, loop, gain, inner};
    return id;
}

void CaptureAudioDevice::SetGain(VoiceId voice, float gain) {
    // Samples up to now must be mixed at the old gain before it changes. This may also finish and
    // erase the voice, hence the lookup afterwards.
    Advance();
    auto it = _voices.find(voice);
    if (it == _voices.end()) return;
    it->second.gain = gain;
    if (_inner && it->second.inner) _inner->SetGain(it->second.inner, gain);
}

void CaptureAudioDevice::Stop(VoiceId voice) {
    Advance();
    auto it = _voices.find(voice);
    if (it == _voices.end()) return;
    if (_inner && it->second.inner) _inner->Stop(it->second.inner);
    _voices.erase(it);
}

bool CaptureAudioDevice::IsPlaying(VoiceId voice) const {
    Advance();
    auto it = _voices.find(voice);
    if (it == _voices.end()) return false;
    // Advance has already erased finished voices, so one with samples is still playing; an empty
    // one has to ask the inner device.
    if (it->second.pcm->samples.empty()) return _inner && _inner->IsPlaying(it->second.inner);
    return true;
}

// Covers what has been rendered so far; call Advance first to include time up to now.
CaptureAudioDevice::Summary CaptureAudioDevice::Measure() const {
    Summary s;
    s.seconds = double(_track.size()) / SampleRate;
    s.peak = _peak;
    s.rms = _track.empty() ? 0.0 : std::sqrt(_sumSquares / double(_track.size()));
    s.clipped = _clipped;
    s.undecodable = _undecodable;
    return s;
}

bool CaptureAudioDevice::Finish(const std::filesystem::path& file) {
    Advance();
    if (!FileIO::WriteAtomic(file, Wav::Encode(_track, SampleRate, 1))) {
        Log::Error("Audio capture: cannot write " + file.string());
        return false;
    }
    return true;
}

}  // namespace engine
