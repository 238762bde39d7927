#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/audio/Synth.h"

namespace engine {
namespace {

int Peak(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = from; i < to && i < s.size(); ++i)
        peak = std::max(peak, std::abs(int(s[i])));
    return peak;
}

TEST(SynthTest, ALoopingTrackIsARingAndAOneShotGrows) {
    constexpr int R = SynthTrack::SampleRate;
    // A note that starts 0.1 s before the end of a 1 s loop rings on at its start.
    SynthTrack ring(1.0, true);
    ring.Add(Wavetable::Sine(), {.start = 0.9, .length = 0.3, .freq = 440, .release = 0.01});
    auto loop = ring.Finish(0.5);
    ASSERT_EQ(loop.size(), std::size_t(R));
    EXPECT_GT(Peak(loop, 0, R / 10), 10000);       // the wrapped part
    EXPECT_LT(Peak(loop, R / 4, R * 8 / 10), 10);  // silence between
    EXPECT_GT(Peak(loop, R * 9 / 10, R), 10000);
    EXPECT_NEAR(Peak(loop, 0, R), 0.5 * 32767, 2);  // scaled to the asked peak

    // The same note on a one-shot track makes it longer, and its echo longer still.
    SynthTrack shot(1.0, false);
    shot.Add(Wavetable::Sine(), {.start = 0.9, .length = 0.3, .freq = 440, .release = 0.01});
    std::size_t plain = shot.Size();
    EXPECT_EQ(plain, std::size_t(1.2 * R));
    shot.Echo(0.1, 0.5, 0.5);
    EXPECT_GT(shot.Size(), plain);
    auto out = shot.Finish(0.5);
    EXPECT_GT(Peak(out, std::size_t(1.25 * R), std::size_t(1.3 * R)), 1000);  // an echo
    EXPECT_LT(std::abs(int(out.front())), 2);
    EXPECT_LT(std::abs(int(out.back())), 200);
}

// On a loop the echo's repeats that pass the end sound again from the start, each `feedback`
// softer than the one before, and the length stays the loop's.
TEST(SynthTest, ALoopsEchoFoldsItsRepeatsRoundToTheStart) {
    constexpr int R = SynthTrack::SampleRate;
    SynthTrack ring(1.0, true);
    ring.Add(Wavetable::Sine(), {.start = 0.85, .length = 0.02, .freq = 440, .release = 0.005});
    ring.Echo(0.1, 0.5, 1.0);
    auto out = ring.Finish(0.8);
    ASSERT_EQ(out.size(), std::size_t(R));
    auto at = [&](double seconds) {
        return double(Peak(out, std::size_t(seconds * R), std::size_t((seconds + 0.025) * R)));
    };
    const double dry = at(0.85);
    // Repeats at 0.95 (before the end), then 1.05, 1.15, ... folded to 0.05, 0.15, ...
    struct Repeat {
        double at;
        double level;
    } repeats[] = {{0.95, 1.0}, {0.05, 0.5}, {0.15, 0.25}, {0.25, 0.125}, {0.45, 0.03125}};
    for (const Repeat& r : repeats) EXPECT_NEAR(at(r.at) / dry, r.level, 0.03) << r.at;
    EXPECT_LT(at(0.30), dry * 0.01);  // silence between the repeats
}

TEST(SynthTest, WavetablesAndPitchesAreWhatTheySay) {
    EXPECT_DOUBLE_EQ(SynthTrack::Midi(69), 440.0);
    EXPECT_NEAR(SynthTrack::Midi(81), 880.0, 1e-9);
    const Wavetable& sine = Wavetable::Sine();
    EXPECT_NEAR(sine.At(0), 0.0f, 1e-6);
    EXPECT_NEAR(sine.At(Wavetable::Size / 4.0), 1.0f, 1e-5);
    EXPECT_NEAR(sine.At(Wavetable::Size * 5.25), 1.0f, 1e-5);  // any phase wraps
    EXPECT_NEAR(sine.At(-Wavetable::Size * 0.25), -1.0f, 1e-5);
    Wavetable two{{1, 1.0}, {2, 1.0}};
    float peak = 0;
    for (int i = 0; i < Wavetable::Size; ++i) peak = std::max(peak, std::fabs(two.At(i)));
    EXPECT_NEAR(peak, 1.0f, 1e-3);  // normalised
}

}  // namespace
}  // namespace engine
