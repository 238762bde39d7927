/*
 * Checks the sounds generated in code: their length, loudness and quiet ends, and how they are
 * cached and encoded. A name leads to a generator of samples, and Get wraps the result in a clip
 * that later calls share. A sound registered with its length can put off the generating until its
 * bytes are needed. The last test covers reading a length from damaged WAV data.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/ProceduralSounds.h"
#include "engine/audio/SilentAudioDevice.h"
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
        // The samples are mono, so their count divided by the rate is the length in seconds.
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
        // The same pointer comes back, so asking again neither rebuilds the sound nor makes a
        // second clip.
        EXPECT_EQ(ProceduralSounds::Get(c.name), clip);
        // The length read from the encoded bytes must agree with the sample count, which ties the
        // WAV header to the data.
        EXPECT_NEAR(Wav::Length(clip->Encoded()).value_or(0), seconds, 1e-6) << c.name;
    }
    EXPECT_EQ(ProceduralSounds::Get("nope"), nullptr);
}

// A sound registered with its length (a loop) is made only when a device first needs its
// samples; until then the clip still tells its length, for the silent device's timing.
TEST(ProceduralSoundsTest, ALoopWithAKnownLengthIsMadeOnlyWhenItsBytesAreAskedFor) {
    int made = 0;
    ProceduralSounds::Register(
        "test/deferred_loop",
        [&made] {
            // Counts the runs of the generator, which is how the test sees when the samples are
            // made.
            ++made;
            return std::vector<std::int16_t>(ProceduralSounds::SampleRate * 2, 1000);
        },
        2.0);
    AudioClipPtr clip = ProceduralSounds::Get("test/deferred_loop");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(clip->IsEncoded());
    EXPECT_DOUBLE_EQ(clip->Length(), 2.0);
    EXPECT_TRUE(SilentAudioDevice().Play(*clip, true, 1.0f) != 0);
    EXPECT_EQ(made, 0) << "timing a voice needs no samples";

    // Asking for the bytes is what runs the generator.
    auto pcm = Wav::Decode(clip->Encoded());
    ASSERT_TRUE(pcm.has_value());
    EXPECT_EQ(pcm->samples.size(), std::size_t(ProceduralSounds::SampleRate * 2));
    EXPECT_EQ(pcm->samples.front(), 1000);
    // A second request must reuse the bytes from the first, so the counter below stays at 1.
    clip->Encoded();
    EXPECT_EQ(ProceduralSounds::Get("test/deferred_loop"), clip);
    EXPECT_EQ(made, 1);
}

TEST(ProceduralSoundsTest, WavLengthToleratesDamage) {
    std::string wav = Wav::Encode(std::vector<std::int16_t>(44100, 0), 44100, 1);
    EXPECT_NEAR(*Wav::Length(wav), 1.0, 1e-9);
    // 44100 bytes of 16-bit mono are 22050 samples, half a second, whatever size the header still
    // claims.
    EXPECT_NEAR(*Wav::Length(wav.substr(0, 44 + 44100)), 0.5, 1e-9);  // truncated: what is there
    EXPECT_FALSE(Wav::Length("").has_value());
    EXPECT_FALSE(Wav::Length(wav.substr(0, 30)).has_value());
    std::string bad = wav;
    // These four bytes hold the size of the data chunk. The claim is far larger than the string,
    // so the length must come from the bytes present, which still make 1 s.
    bad[40] = bad[41] = bad[42] = bad[43] = char(0xFF);  // huge data size
    EXPECT_NEAR(*Wav::Length(bad), 1.0, 1e-9);
    EXPECT_FALSE(Wav::Length("RIFF....WAVEjunk").has_value());
}

}  // namespace
}  // namespace engine
