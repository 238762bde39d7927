#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/ProceduralSounds.h"
#include "engine/audio/Wav.h"

namespace engine {
namespace {

TEST(ProceduralSoundsTest, SoundsAreShortCleanAndNeverClip) {
    struct Case {
        const char* name;
        double minSeconds, maxSeconds;
    };
    const Case cases[] = {{"tap", 0.02, 0.2},
                          {"match", 0.2, 0.8},
                          {"win", 0.5, 1.6},
                          {"lose", 0.5, 1.6},
                          {"music", 4.0, 30.0}};
    for (const Case& c : cases) {
        auto samples = ProceduralSounds::Samples(c.name);
        double seconds = double(samples.size()) / ProceduralSounds::SampleRate;
        EXPECT_GE(seconds, c.minSeconds) << c.name;
        EXPECT_LE(seconds, c.maxSeconds) << c.name;
        int peak = 0;
        for (auto v : samples) peak = std::max(peak, std::abs(int(v)));
        EXPECT_GT(peak, 3000) << c.name;   // audible
        EXPECT_LT(peak, 32000) << c.name;  // headroom, no clipping
        // Starts and ends at rest, so neither the start nor the loop point clicks.
        EXPECT_LT(std::abs(int(samples.front())), 300) << c.name;
        EXPECT_LT(std::abs(int(samples.back())), 300) << c.name;

        AudioClipPtr clip = ProceduralSounds::Get(c.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(ProceduralSounds::Get(c.name), clip);
        EXPECT_NEAR(Wav::Length(clip->Encoded()).value_or(0), seconds, 1e-6) << c.name;
    }
    EXPECT_EQ(ProceduralSounds::Get("nope"), nullptr);
}

TEST(ProceduralSoundsTest, WavLengthToleratesDamage) {
    std::string wav = Wav::Encode(std::vector<std::int16_t>(44100, 0), 44100, 1);
    EXPECT_NEAR(*Wav::Length(wav), 1.0, 1e-9);
    EXPECT_NEAR(*Wav::Length(wav.substr(0, 44 + 44100)), 0.5, 1e-9);  // truncated: what is there
    EXPECT_FALSE(Wav::Length("").has_value());
    EXPECT_FALSE(Wav::Length(wav.substr(0, 30)).has_value());
    std::string bad = wav;
    bad[40] = bad[41] = bad[42] = bad[43] = char(0xFF);  // huge data size
    EXPECT_NEAR(*Wav::Length(bad), 1.0, 1e-9);
    EXPECT_FALSE(Wav::Length("RIFF....WAVEjunk").has_value());
}

}  // namespace
}  // namespace engine
