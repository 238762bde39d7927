// The recipes. Timbres are small harmonic tables; effects sit around 1-2.5 kHz where a phone
// speaker carries them, and nothing has a hard edge. The tune is a calm 80 bpm loop of sixteen
// bars (48 s) in C major: a soft pad, a round bass, a music-box arpeggio and a sparse melody
// with an echo, in two eight-bar halves so the ear never hears the same bar twice in a row.
#include "app/sounds/GameSounds.h"

#include <string>

#include "engine/audio/ProceduralSounds.h"
#include "engine/audio/Synth.h"

namespace app {
namespace {

using engine::SynthNote;
using engine::SynthTrack;
using engine::Wavetable;

double Hz(double midi) {
    return SynthTrack::Midi(midi);
}

const Wavetable& Bell() {
    static const Wavetable t{{1, 1.0}, {2, 0.32}, {3, 0.12}, {4, 0.06}};
    return t;
}
const Wavetable& MusicBox() {
    static const Wavetable t{{1, 1.0}, {2, 0.12}, {3, 0.16}, {5, 0.03}};
    return t;
}
const Wavetable& Pad() {
    static const Wavetable t{{1, 1.0}, {2, 0.22}, {3, 0.08}, {4, 0.03}};
    return t;
}
const Wavetable& Round() {
    static const Wavetable t{{1, 1.0}, {2, 0.18}, {3, 0.04}};
    return t;
}
const Wavetable& Hollow() {  // odd harmonics, gently: a coin's bright edge without a square's buzz
    static const Wavetable t{{1, 1.0}, {3, 0.28}, {5, 0.12}, {7, 0.05}};
    return t;
}
const Wavetable& Sine() {
    return Wavetable::Sine();
}

constexpr double EffectPeak = 0.36;  // -8.9 dBFS: room for a few effects over the music
constexpr double MusicPeak = 0.40;

// A struck note: quick attack, natural fall, and a faint inharmonic shimmer above it.
void Strike(SynthTrack& t, double at, double midi, double decay, double level,
            const Wavetable& timbre = Bell()) {
    t.Add(timbre, {.start = at,
                   .length = decay * 5.0,
                   .freq = Hz(midi),
                   .attack = 0.003,
                   .decay = decay,
                   .release = 0.05,
                   .level = level});
    t.Add(Sine(), {.start = at,
                   .length = decay * 2.0,
                   .freq = Hz(midi) * 2.76,
                   .attack = 0.002,
                   .decay = decay * 0.3,
                   .release = 0.02,
                   .level = level * 0.12});
}

std::vector<std::int16_t> Click() {
    SynthTrack t(0.06, false);
    t.Add(Sine(), {.length = 0.05,
                   .freq = 1900,
                   .glideTo = 1300,
                   .attack = 0.0008,
                   .decay = 0.009,
                   .release = 0.01,
                   .level = 1.0});
    t.Add(Sine(), {.length = 0.03,
                   .freq = 3800,
                   .attack = 0.0005,
                   .decay = 0.003,
                   .release = 0.005,
                   .level = 0.25});
    t.Noise(0, 0.008, 0.35, 0.0005, 0.002, 6000, 1500);
    return t.Finish(EffectPeak);
}

std::vector<std::int16_t> TilePick() {
    // A light wooden tock: a falling pitch, a woody second mode, a breath of contact noise.
    SynthTrack t(0.14, false);
    t.Add(Round(), {.length = 0.13,
                    .freq = 820,
                    .glideTo = 560,
                    .attack = 0.001,
                    .decay = 0.03,
                    .release = 0.02,
                    .level = 1.0});
    t.Add(Sine(), {.length = 0.06,
                   .freq = 2050,
                   .glideTo = 1700,
                   .attack = 0.001,
                   .decay = 0.012,
                   .release = 0.01,
                   .level = 0.35});
    t.Noise(0, 0.012, 0.3, 0.0005, 0.003, 4000, 800);
    return t.Finish(EffectPeak);
}

std::vector<std::int16_t> TileLand() {
    // Lower and softer than the pick: the tile settling into its slot.
    SynthTrack t(0.16, false);
    t.Add(Round(), {.length = 0.15,
                    .freq = 430,
                    .glideTo = 330,
                    .attack = 0.002,
                    .decay = 0.04,
                    .release = 0.03,
                    .level = 1.0});
    t.Add(Sine(), {.length = 0.07,
                   .freq = 1150,
                   .attack = 0.001,
                   .decay = 0.012,
                   .release = 0.01,
                   .level = 0.25});
    t.Noise(0, 0.015, 0.22, 0.001, 0.004, 2200, 300);
    return t.Finish(EffectPeak * 0.9);
}

std::vector<std::int16_t> Triple() {
    // Three quick rising chimes (E6 G6 C7) and a soft sparkle.
    SynthTrack t(0.9, false);
    const double notes[] = {88, 91, 96};
    for (int i = 0; i < 3; ++i) Strike(t, i * 0.06, notes[i], 0.16 + 0.05 * i, 1.0 - 0.1 * i);
    t.Noise(0.05, 0.35, 0.08, 0.02, 0.1, 12000, 6000, 7);
    t.Echo(0.11, 0.25, 0.25);
    return t.Finish(EffectPeak);
}

std::vector<std::int16_t> Coin() {
    // The two-note coin: B5 then E6, bright but round.
    SynthTrack t(0.45, false);
    t.Add(Hollow(), {.length = 0.075,
                     .freq = Hz(83),
                     .attack = 0.002,
                     .decay = 0.2,
                     .release = 0.01,
                     .level = 0.8});
    t.Add(Hollow(), {.start = 0.07,
                     .length = 0.38,
                     .freq = Hz(88),
                     .attack = 0.002,
                     .decay = 0.12,
                     .release = 0.05,
                     .level = 1.0});
    return t.Finish(EffectPeak);
}

std::vector<std::int16_t> Win() {
    // A rising C major run that opens into a ringing chord, with a glint on top.
    SynthTrack t(2.4, false);
    const double run[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) Strike(t, i * 0.1, run[i], 0.25, 0.8);
    for (double n : {84.0, 88.0, 91.0})
        t.Add(Pad(), {.start = 0.42,
                      .length = 1.9,
                      .freq = Hz(n),
                      .attack = 0.02,
                      .decay = 0.7,
                      .release = 0.4,
                      .level = 0.45,
                      .vibratoHz = 5.0,
                      .vibratoCents = 6});
    t.Add(Round(), {.start = 0.42,
                    .length = 1.6,
                    .freq = Hz(48),
                    .attack = 0.01,
                    .decay = 0.6,
                    .release = 0.4,
                    .level = 0.5});
    Strike(t, 0.55, 96, 0.35, 0.5);
    Strike(t, 0.68, 100, 0.3, 0.35);
    t.Echo(0.16, 0.3, 0.3);
    return t.Finish(EffectPeak * 1.1);
}

std::vector<std::int16_t> Lose() {
    // A gentle falling line (G4 Eb4 D4 C4) over a low C: sorry, not scolding.
    SynthTrack t(2.0, false);
    const double line[] = {67, 63, 62, 60};
    for (int i = 0; i < 4; ++i)
        t.Add(Pad(), {.start = i * 0.22,
                      .length = i == 3 ? 1.2 : 0.5,
                      .freq = Hz(line[i]),
                      .attack = 0.015,
                      .decay = i == 3 ? 0.6 : 0.3,
                      .release = 0.25,
                      .level = 0.9,
                      .vibratoHz = 4.5,
                      .vibratoCents = i == 3 ? 12.0 : 4.0});
    t.Add(Round(), {.start = 0.66,
                    .length = 1.3,
                    .freq = Hz(36),
                    .attack = 0.03,
                    .decay = 0.6,
                    .release = 0.4,
                    .level = 0.6});
    t.Echo(0.2, 0.2, 0.2);
    return t.Finish(EffectPeak);
}

std::vector<std::int16_t> Hint() {
    // A quick upward sweep of a pentatonic scale, like a wand.
    SynthTrack t(0.9, false);
    const double notes[] = {84, 86, 88, 91, 93, 96};
    for (int i = 0; i < 6; ++i) Strike(t, i * 0.045, notes[i], 0.12, 0.55 + 0.08 * i, MusicBox());
    t.Noise(0.0, 0.35, 0.05, 0.1, 0.12, 14000, 7000, 11);
    t.Echo(0.09, 0.3, 0.3);
    return t.Finish(EffectPeak);
}

std::vector<std::int16_t> WheelTick() {
    SynthTrack t(0.03, false);
    t.Add(Sine(), {.length = 0.025,
                   .freq = 2600,
                   .glideTo = 2200,
                   .attack = 0.0005,
                   .decay = 0.004,
                   .release = 0.005,
                   .level = 1.0});
    t.Noise(0, 0.006, 0.4, 0.0003, 0.0015, 8000, 2500, 3);
    return t.Finish(EffectPeak * 0.8);
}

std::vector<std::int16_t> WheelStop() {
    // The pointer settles: a low knock and a clear two-note ding (G5 over D6).
    SynthTrack t(1.2, false);
    t.Add(Round(), {.length = 0.12,
                    .freq = 300,
                    .glideTo = 220,
                    .attack = 0.001,
                    .decay = 0.03,
                    .release = 0.02,
                    .level = 0.6});
    Strike(t, 0.03, 79, 0.4, 0.9);
    Strike(t, 0.03, 86, 0.35, 0.55);
    return t.Finish(EffectPeak);
}

std::vector<std::int16_t> Reward() {
    // A G major arpeggio and a shimmering top: something was given.
    SynthTrack t(1.6, false);
    const double notes[] = {79, 83, 86, 91};
    for (int i = 0; i < 4; ++i) Strike(t, i * 0.08, notes[i], 0.28, 0.8);
    t.Add(Pad(), {.start = 0.3,
                  .length = 1.1,
                  .freq = Hz(91),
                  .attack = 0.03,
                  .decay = 0.5,
                  .release = 0.4,
                  .level = 0.35,
                  .vibratoHz = 6.0,
                  .vibratoCents = 8});
    t.Noise(0.25, 0.7, 0.06, 0.1, 0.25, 14000, 7000, 5);
    t.Echo(0.12, 0.3, 0.3);
    return t.Finish(EffectPeak * 1.05);
}

std::vector<std::int16_t> PopupOpen() {
    // A soft rising bloop.
    SynthTrack t(0.22, false);
    t.Add(Round(), {.length = 0.2,
                    .freq = 380,
                    .glideTo = 820,
                    .attack = 0.006,
                    .decay = 0.07,
                    .release = 0.04,
                    .level = 1.0});
    t.Add(Sine(), {.start = 0.02,
                   .length = 0.15,
                   .freq = 1200,
                   .glideTo = 1600,
                   .attack = 0.005,
                   .decay = 0.04,
                   .release = 0.03,
                   .level = 0.2});
    return t.Finish(EffectPeak * 0.85);
}

// --- The tune ---------------------------------------------------------------------------

constexpr double Beat = 0.75;  // 80 bpm
constexpr double Bar = 4 * Beat;
constexpr int Bars = 16;

struct Chord {
    double bass;
    double pad[4];
};

// Two halves: the first settles at home (C), the second wanders through the relative minor
// and comes back round to C at the loop point.
const Chord kChords[Bars] = {
    {48, {60, 64, 67, 71}},  // Cmaj7
    {45, {57, 60, 64, 67}},  // Am7
    {41, {57, 60, 64, 65}},  // Fmaj7
    {43, {55, 59, 62, 64}},  // G6
    {48, {60, 64, 67, 71}},  // Cmaj7
    {40, {55, 59, 62, 64}},  // Em7
    {41, {57, 60, 64, 65}},  // Fmaj7
    {43, {55, 59, 62, 65}},  // G7
    {45, {57, 60, 64, 67}},  // Am7
    {41, {57, 60, 64, 65}},  // Fmaj7
    {40, {55, 60, 64, 67}},  // C/E
    {38, {57, 60, 62, 65}},  // Dm7
    {45, {57, 60, 64, 67}},  // Am7
    {41, {57, 60, 64, 65}},  // Fmaj7
    {38, {57, 60, 62, 65}},  // Dm7
    {43, {55, 60, 62, 65}},  // G7sus
};

struct MelodyNote {
    int bar;
    double beat, midi, beats;
};

const MelodyNote kMelody[] = {
    {0, 0, 76, 1.5},    {0, 1.5, 79, 0.5}, {0, 2, 76, 1},   {0, 3, 74, 1},     {1, 0, 72, 2},
    {1, 2, 69, 1},      {1, 3, 72, 1},     {2, 0, 74, 1.5}, {2, 1.5, 76, 0.5}, {2, 2, 81, 2},
    {3, 0, 79, 3},      {4, 0, 76, 1},     {4, 1, 79, 1},   {4, 2, 84, 1.5},   {4, 3.5, 83, 0.5},
    {5, 0, 81, 2},      {5, 2, 79, 1},     {5, 3, 76, 1},   {6, 0, 77, 1},     {6, 1, 76, 1},
    {6, 2, 74, 1},      {6, 3, 72, 1},     {7, 0, 74, 3.5}, {8, 0, 81, 1.5},   {8, 1.5, 79, 0.5},
    {8, 2, 76, 2},      {9, 0, 77, 1},     {9, 1, 76, 1},   {9, 2, 72, 2},     {10, 0, 79, 1.5},
    {10, 1.5, 76, 0.5}, {10, 2, 74, 1},    {10, 3, 72, 1},  {11, 0, 74, 3},    {12, 0, 76, 1},
    {12, 1, 81, 1},     {12, 2, 79, 1},    {12, 3, 76, 1},  {13, 0, 77, 2},    {13, 2, 81, 2},
    {14, 0, 79, 1},     {14, 1, 77, 1},    {14, 2, 76, 1},  {14, 3, 74, 1},    {15, 0, 74, 2},
    {15, 2, 71, 2},
};

std::vector<std::int16_t> MainBgm() {
    SynthTrack t(Bars * Bar, true);
    for (int bar = 0; bar < Bars; ++bar) {
        const Chord& c = kChords[bar];
        double at = bar * Bar;
        // Pad: slow swell, held through the bar, its release overlapping the next chord.
        for (int i = 0; i < 4; ++i) {
            t.Add(Pad(), {.start = at,
                          .length = Bar + 0.9,
                          .freq = Hz(c.pad[i]),
                          .attack = 0.7,
                          .release = 1.0,
                          .level = 0.13,
                          .vibratoHz = 0.3 + 0.07 * i,
                          .vibratoCents = 5});
        }
        // Bass: the root on one, the fifth softly on three.
        t.Add(Round(), {.start = at,
                        .length = 2.2,
                        .freq = Hz(c.bass),
                        .attack = 0.02,
                        .decay = 1.0,
                        .release = 0.5,
                        .level = 0.42});
        t.Add(Round(), {.start = at + 2 * Beat,
                        .length = 1.4,
                        .freq = Hz(c.bass + 7),
                        .attack = 0.02,
                        .decay = 0.8,
                        .release = 0.4,
                        .level = 0.22});
        // Music-box arpeggio in eighths: upward in the first half, up and down in the second.
        static const int upward[8] = {0, 1, 2, 3, 2, 3, 1, 2};
        static const int rolling[8] = {0, 2, 1, 3, 2, 1, 3, 2};
        const int* order = bar < Bars / 2 ? upward : rolling;
        for (int step = 0; step < 8; ++step) {
            double note = c.pad[order[step]] + 12;
            double accent = step % 2 == 0 ? 1.0 : 0.7;
            t.Add(MusicBox(), {.start = at + step * Beat / 2,
                               .length = 1.2,
                               .freq = Hz(note),
                               .attack = 0.003,
                               .decay = 0.3,
                               .release = 0.2,
                               .level = 0.09 * accent});
        }
    }
    for (const MelodyNote& m : kMelody) {
        double at = m.bar * Bar + m.beat * Beat;
        double len = m.beats * Beat;
        t.Add(MusicBox(), {.start = at,
                           .length = len + 0.8,
                           .freq = Hz(m.midi),
                           .attack = 0.004,
                           .decay = 0.35 + 0.25 * m.beats,
                           .release = 0.5,
                           .level = 0.3,
                           .vibratoHz = 5.0,
                           .vibratoCents = m.beats >= 2 ? 5.0 : 0.0});
    }
    // Dotted-eighth echo: space around the music box; on the ring it wraps with the loop.
    t.Echo(Beat * 0.75, 0.32, 0.28);
    return t.Finish(MusicPeak);
}

struct Recipe {
    std::string_view id;
    std::vector<std::int16_t> (*make)();
    double loopSeconds = 0.0;  // a loop's length, known before it is made
};

const Recipe kRecipes[] = {
    {"click", Click},
    {"tile_pick", TilePick},
    {"tile_land", TileLand},
    {"triple", Triple},
    {"coin", Coin},
    {"win", Win},
    {"lose", Lose},
    {"hint", Hint},
    {"wheel_tick", WheelTick},
    {"wheel_stop", WheelStop},
    {"reward", Reward},
    {"popup_open", PopupOpen},
    {"main_bgm", MainBgm, Bars* Bar},
};

}  // namespace

const std::vector<std::string_view>& GameSounds::Ids() {
    static const std::vector<std::string_view> ids = [] {
        std::vector<std::string_view> v;
        for (const Recipe& r : kRecipes) v.push_back(r.id);
        return v;
    }();
    return ids;
}

std::vector<std::int16_t> GameSounds::Render(std::string_view id) {
    for (const Recipe& r : kRecipes)
        if (r.id == id) return r.make();
    return {};
}

void GameSounds::Register() {
    for (const Recipe& r : kRecipes)
        engine::ProceduralSounds::Register(std::string(Prefix) + std::string(r.id), r.make,
                                           r.loopSeconds);
}

}  // namespace app
