// Sound synthesis: sine partials with bell-like decays, short attack and release ramps so
// nothing clicks, and a peak kept well below full scale.
#include "engine/audio/ProceduralSounds.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>

#include "engine/audio/Wav.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

double Note(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// Adds a note: partials at multiples of `freq` with falling weights, decaying exponentially.
void AddNote(std::vector<double>& buf, double start, double freq, double length, double decay,
             double level, std::initializer_list<double> partials = {1.0, 0.35, 0.12}) {
    int from = int(start * ProceduralSounds::SampleRate);
    int count = int(length * ProceduralSounds::SampleRate);
    if (from + count > int(buf.size())) buf.resize(from + count, 0.0);
    for (int i = 0; i < count; ++i) {
        double t = double(i) / ProceduralSounds::SampleRate;
        // 4 ms attack; a 30 ms release at the end, so a cut note (the loop point) never clicks.
        double env =
            std::exp(-t / decay) * std::min(1.0, t / 0.004) * std::min(1.0, (length - t) / 0.03);
        double v = 0.0;
        int k = 1;
        for (double w : partials) v += w * std::sin(kTwoPi * freq * k++ * t);
        buf[from + i] += level * env * v;
    }
}

std::vector<std::int16_t> Finish(std::vector<double> buf, double peak, bool loop) {
    double max = 1e-9;
    for (double v : buf) max = std::max(max, std::fabs(v));
    int n = int(buf.size());
    int ramp = std::min(n / 2, ProceduralSounds::SampleRate / 200);  // 5 ms
    std::vector<std::int16_t> out(n);
    for (int i = 0; i < n; ++i) {
        double g = peak / max;
        if (!loop) {
            if (i < ramp) g *= double(i) / ramp;
            if (i >= n - ramp) g *= double(n - 1 - i) / ramp;
        }
        out[i] = std::int16_t(std::lround(std::clamp(buf[i] * g, -1.0, 1.0) * 32767.0));
    }
    return out;
}

struct Registered {
    ProceduralSounds::Maker make;
    double length;  // 0: known once made
};

std::map<std::string, Registered, std::less<>>& Makers() {
    static std::map<std::string, Registered, std::less<>> makers;
    return makers;
}

std::vector<std::int16_t> Make(std::string_view name) {
    if (auto it = Makers().find(name); it != Makers().end()) return it->second.make();
    std::vector<double> b;
    if (name == "tap") {
        // A short wooden knock: a falling pitch with a quick decay.
        int n = int(0.06 * ProceduralSounds::SampleRate);
        b.resize(n);
        double phase = 0.0;
        for (int i = 0; i < n; ++i) {
            double t = double(i) / ProceduralSounds::SampleRate;
            phase += kTwoPi * (1100.0 - 5000.0 * t) / ProceduralSounds::SampleRate;
            b[i] = std::exp(-t / 0.012) * (std::sin(phase) + 0.3 * std::sin(2.0 * phase));
        }
        return Finish(b, 0.5, false);
    }
    if (name == "match") {
        AddNote(b, 0.00, Note(7), 0.35, 0.10, 1.0);   // E5
        AddNote(b, 0.07, Note(14), 0.40, 0.12, 0.9);  // B5
        return Finish(b, 0.55, false);
    }
    if (name == "win") {
        const int notes[] = {3, 7, 10, 15, 19};  // C5 E5 G5 C6 E6
        for (int i = 0; i < 5; ++i) AddNote(b, i * 0.11, Note(notes[i]), 0.7, 0.22, 1.0);
        return Finish(b, 0.6, false);
    }
    if (name == "lose") {
        const int notes[] = {-2, -6, -9, -14};  // G4 Eb4 C4 G3
        for (int i = 0; i < 4; ++i)
            AddNote(b, i * 0.18, Note(notes[i]), 0.6, 0.25, 1.0, {1.0, 0.2, 0.05});
        return Finish(b, 0.5, false);
    }
    if (name == "music") {
        // Four bars of soft broken chords (C, Am, F, G), 2 s each; every note has died away
        // before the loop point, so the loop is seamless.
        const int chords[4][3] = {{-9, -5, -2}, {-12, -9, -5}, {-16, -12, -9}, {-14, -10, -7}};
        b.resize(8 * ProceduralSounds::SampleRate, 0.0);
        for (int bar = 0; bar < 4; ++bar) {
            for (int step = 0; step < 8; ++step) {
                double t = bar * 2.0 + step * 0.25;
                int note = chords[bar][step % 3] + (step >= 6 ? 12 : 0);
                double len = std::min(0.9, 8.0 - t);
                AddNote(b, t, Note(note), len, 0.25, step == 0 ? 1.0 : 0.6, {1.0, 0.15});
            }
        }
        b.resize(8 * ProceduralSounds::SampleRate);
        return Finish(b, 0.3, true);
    }
    return {};
}

}  // namespace

void ProceduralSounds::Register(std::string name, Maker maker, double lengthSeconds) {
    if (maker) Makers()[std::move(name)] = {std::move(maker), std::max(0.0, lengthSeconds)};
}

bool ProceduralSounds::Has(std::string_view name) {
    static constexpr std::string_view builtIn[] = {"tap", "match", "win", "lose", "music"};
    return Makers().contains(name) ||
           std::find(std::begin(builtIn), std::end(builtIn), name) != std::end(builtIn);
}

std::vector<std::int16_t> ProceduralSounds::Samples(std::string_view name) {
    return Make(name);
}

AudioClipPtr ProceduralSounds::Get(std::string_view name) {
    static std::map<std::string, AudioClipPtr, std::less<>> made;
    if (auto it = made.find(name); it != made.end()) return it->second;
    if (auto it = Makers().find(name); it != Makers().end() && it->second.length > 0.0) {
        auto clip = std::make_shared<AudioClip>(
            std::string(name), it->second.length,
            [make = it->second.make] { return Wav::Encode(make(), SampleRate, 1); });
        made.emplace(std::string(name), clip);
        return clip;
    }
    std::vector<std::int16_t> samples = Make(name);
    if (samples.empty()) return nullptr;
    double length = double(samples.size()) / SampleRate;
    auto clip =
        std::make_shared<AudioClip>(std::string(name), Wav::Encode(samples, SampleRate, 1), length);
    made.emplace(std::string(name), clip);
    return clip;
}

void ProceduralSounds::RegisterWithResources() {
    Resources::RegisterLoader<AudioClip>(
        {".wav", ".ogg"}, [](const AssetFile& file) -> std::shared_ptr<AudioClip> {
            if (file.bytes.empty()) return nullptr;
            // OGG lengths are known only once decoded; a second stands in for the silent device.
            double length = Wav::Length(file.bytes).value_or(1.0);
            return std::make_shared<AudioClip>(file.Stem(), file.bytes, length);
        });
    Resources::RegisterProvider<AudioClip>([](std::string_view path) -> std::shared_ptr<AudioClip> {
        constexpr std::string_view prefix = "synth/";
        if (path.substr(0, prefix.size()) != prefix) return nullptr;
        return std::const_pointer_cast<AudioClip>(Get(path.substr(prefix.size())));
    });
}

}  // namespace engine
