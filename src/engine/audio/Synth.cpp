// Wavetable voices, noise and echo. Envelopes and glides are stepped by multiplication rather
// than recomputed per sample, so a minute of music renders in a few tens of milliseconds.
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
}

Wavetable::Wavetable(std::initializer_list<std::pair<int, double>> harmonics) : _table(Size + 1) {
    std::vector<double> cycle(Size, 0.0);
    for (auto [k, w] : harmonics)
        for (int i = 0; i < Size; ++i) cycle[i] += w * std::sin(kTwoPi * k * i / Size);
    double peak = 1e-9;
    for (double v : cycle) peak = std::max(peak, std::fabs(v));
    for (int i = 0; i < Size; ++i) _table[i] = float(cycle[i] / peak);
    _table[Size] = _table[0];
}

double Wavetable::Wrap(double phase) {
    double wrapped = phase - std::floor(phase / Size) * Size;
    return wrapped >= 0.0 && wrapped < Size ? wrapped : 0.0;
}

const Wavetable& Wavetable::Sine() {
    static const Wavetable sine{{1, 1.0}};
    return sine;
}

SynthTrack::SynthTrack(double seconds, bool loop)
    : _buf(std::size_t(std::max(0.0, seconds) * SampleRate + 0.5), 0.0f), _loop(loop) {}

double SynthTrack::Midi(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

float& SynthTrack::At(std::size_t i) {
    return _buf[_loop ? i % _buf.size() : i];
}

std::size_t SynthTrack::Reserve(std::size_t from, std::size_t count) {
    if (!_loop && from + count > _buf.size()) _buf.resize(from + count, 0.0f);
    return _buf.empty() ? 0 : count;
}

void SynthTrack::Add(const Wavetable& timbre, const SynthNote& n) {
    auto from = std::size_t(std::max(0.0, n.start) * SampleRate + 0.5);
    auto count = Reserve(from, std::size_t(std::max(0.0, n.length) * SampleRate));
    if (count == 0) return;
    double attack = std::max(1.0, n.attack * SampleRate);
    double release = std::max(1.0, std::min(n.release * SampleRate, double(count)));
    double fall = n.decay > 0.0 ? std::exp(-1.0 / (n.decay * SampleRate)) : 1.0;
    double step = n.freq * Wavetable::Size / SampleRate;
    double glide = n.glideTo > 0.0 ? std::pow(n.glideTo / n.freq, 1.0 / double(count)) : 1.0;
    double vibDepth = std::pow(2.0, n.vibratoCents / 1200.0) - 1.0;
    bool vibrato = vibDepth != 0.0 && n.vibratoHz > 0.0;
    // Vibrato is slow: it is worked out once per block of samples, not for every one.
    constexpr std::size_t Block = 32;
    double vibStep = n.vibratoHz * Wavetable::Size * double(Block) / SampleRate;
    constexpr double size = Wavetable::Size;
    double phase = 0.0, vibPhase = 0.0, env = n.level;
    std::size_t at = _loop ? from % _buf.size() : from;
    for (std::size_t done = 0; done < count;) {
        std::size_t end = std::min(count, done + Block);
        double vf = 1.0;
        if (vibrato) {
            vf += vibDepth * Wavetable::Sine().At(vibPhase);
            vibPhase += vibStep;
            if (vibPhase >= size) vibPhase -= size;
        }
        for (std::size_t i = done; i < end; ++i) {
            double shape = 1.0;
            if (double(i) < attack) shape = double(i) / attack;
            if (double(count - i) < release) shape *= double(count - i) / release;
            _buf[at] += float(env * shape) * timbre.At(phase);
            if (++at == _buf.size() && _loop) at = 0;
            phase += step * vf;
            if (phase >= size) phase -= size;
            step *= glide;
            env *= fall;
        }
        done = end;
    }
}

void SynthTrack::Noise(double start, double length, double level, double attack, double decay,
                       double lowpassHz, double highpassHz, std::uint32_t seed) {
    auto from = std::size_t(std::max(0.0, start) * SampleRate + 0.5);
    auto count = Reserve(from, std::size_t(std::max(0.0, length) * SampleRate));
    if (count == 0) return;
    auto pole = [](double hz) {
        return hz > 0.0 ? 1.0 - std::exp(-kTwoPi * hz / SampleRate) : 0.0;
    };
    double lp = lowpassHz > 0.0 ? pole(lowpassHz) : 1.0, hp = pole(highpassHz);
    double a = std::max(1.0, attack * SampleRate);
    double fall = decay > 0.0 ? std::exp(-1.0 / (decay * SampleRate)) : 1.0;
    double release = std::min(double(count), 0.003 * SampleRate);
    std::uint32_t state = seed ? seed : 1;
    double low = 0.0, lower = 0.0, env = level;
    for (std::size_t i = 0; i < count; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        double white = double(state) / 2147483648.0 - 1.0;
        low += lp * (white - low);
        lower += hp * (low - lower);
        double shape = std::min(1.0, double(i) / a) * std::min(1.0, double(count - i) / release);
        At(from + i) += float(env * shape * (low - (highpassHz > 0.0 ? lower : 0.0)));
        env *= fall;
    }
}

void SynthTrack::Echo(double delaySeconds, double feedback, double wet) {
    auto delay = std::size_t(std::max(1.0, delaySeconds * SampleRate));
    feedback = std::clamp(feedback, 0.0, 0.9);
    if (_buf.empty()) return;
    // Until the repeats have fallen by 60 dB.
    double repeats = feedback > 0.0 ? std::ceil(std::log(0.001) / std::log(feedback)) : 1.0;
    std::size_t n = _buf.size();
    std::size_t total = n + delay * std::size_t(repeats);
    if (!_loop) _buf.resize(total, 0.0f);
    // Each repeat is the sound `delay` earlier plus the echo there, scaled by the feedback. Only
    // the last `delay` samples of the dry sound and of the echo are needed, so two rings of
    // that length stand in for a copy of the whole track (a 48 s tune: 9 MB).
    std::vector<float> dryRing(delay, 0.0f), echoRing(delay, 0.0f);
    for (std::size_t i = 0; i < total; ++i) {
        std::size_t slot = i % delay;
        float dry = i >= delay && i - delay < n ? dryRing[slot] : 0.0f;  // dry at i - delay
        float echo = i >= delay ? dry + float(feedback) * echoRing[slot] : 0.0f;
        if (i < n) dryRing[slot] = _buf[i];
        echoRing[slot] = echo;
        // What rings past a loop's end rings on at the start of the next pass; a tail longer
        // than the loop folds round as often as it needs.
        _buf[_loop ? i % n : i] += float(wet) * echo;
    }
}

std::vector<std::int16_t> SynthTrack::Finish(double peak) const {
    double max = 1e-9;
    for (float v : _buf) max = std::max(max, double(std::fabs(v)));
    std::size_t n = _buf.size();
    // A one-shot ends where it has faded below -70 dB of its peak: shorter clips free their
    // players sooner.
    if (!_loop)
        while (n > 0 && std::fabs(_buf[n - 1]) < max * 3.2e-4) --n;
    // In over half a millisecond (a knock keeps its edge), out over 3 ms.
    std::size_t rampIn = _loop ? 0 : std::min(n / 2, std::size_t(0.0005 * SampleRate));
    std::size_t ramp = _loop ? 0 : std::min(n / 2, std::size_t(0.003 * SampleRate));
    std::vector<std::int16_t> out(n);
    double g = peak / max;
    for (std::size_t i = 0; i < n; ++i) {
        double v = _buf[i] * g;
        if (i < rampIn) v *= double(i) / double(rampIn);
        if (i + ramp >= n && ramp > 0) v *= double(n - 1 - i) / double(ramp);
        out[i] = std::int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
    }
    return out;
}

}  // namespace engine
