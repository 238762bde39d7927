// A small synthesiser for making sounds at start instead of shipping them: wavetable voices
// (harmonic timbres baked into one cycle) with attack, exponential decay, release, pitch glide
// and vibrato, filtered noise bursts and an echo, summed into a mono track. A looping track is a
// ring: what rings past its end comes back in at its start, so the loop point is seamless.
// Deterministic: the same calls give the same samples on every machine and run.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace engine {

class Wavetable {
public:
    static constexpr int Size = 2048;
    // Harmonic number and weight; the table is normalised to a peak of 1.
    explicit Wavetable(std::initializer_list<std::pair<int, double>> harmonics);
    // Phase in table steps, any size; the hot path is a phase already in [0, Size).
    float At(double phase) const {
        if (!(phase >= 0.0 && phase < Size)) phase = Wrap(phase);
        auto i = std::size_t(phase);
        float frac = float(phase - double(i));
        return _table[i] + (_table[i + 1] - _table[i]) * frac;
    }

    static const Wavetable& Sine();

private:
    static double Wrap(double phase);
    std::vector<float> _table;
};

struct SynthNote {
    double start = 0.0;    // seconds
    double length = 0.5;   // seconds, release included
    double freq = 440.0;   // Hz
    double glideTo = 0.0;  // Hz reached at the end of the note (exponentially); 0: no glide
    double attack = 0.004;
    double decay = 0.0;  // time constant of the exponential fall; 0: holds its level
    double release = 0.03;
    double level = 1.0;
    double vibratoHz = 0.0;
    double vibratoCents = 0.0;
};

class SynthTrack {
public:
    static constexpr int SampleRate = 44100;

    // A one-shot track grows to hold what is added; a looping one keeps its length.
    SynthTrack(double seconds, bool loop);

    void Add(const Wavetable& timbre, const SynthNote& note);
    // Noise through a one-pole low-pass, minus a one-pole low-pass at `highpassHz` (0: none).
    void Noise(double start, double length, double level, double attack, double decay,
               double lowpassHz, double highpassHz = 0.0, std::uint32_t seed = 1);
    // A feedback echo mixed in at `wet`; a one-shot track grows by the echo's tail.
    void Echo(double delaySeconds, double feedback, double wet);

    std::size_t Size() const { return _buf.size(); }
    // Scaled to the given peak (1 = full scale); a one-shot is cut where it has faded below
    // -70 dB and fades in over 0.5 ms and out over 3 ms, so neither end clicks.
    std::vector<std::int16_t> Finish(double peak) const;

    // Equal-tempered frequency of a MIDI note number (69 = A4 = 440 Hz).
    static double Midi(double note);

private:
    float& At(std::size_t i);
    std::size_t Reserve(std::size_t from, std::size_t count);

    std::vector<float> _buf;
    bool _loop;
};

}  // namespace engine
