/*
 * Checks the device that mixes voices into a recorded mono track, and the WAV coding it relies on.
 * Clips of constant level make the mix at any moment a simple sum of level times gain. A test
 * moves the clock, lets the device mix up to it, and then reads samples back by time. Changes to a
 * voice apply from the clock's present moment, so the clock must be moved before the change is
 * made. A second device may sit behind the capture and receives the same calls.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "engine/audio/CaptureAudioDevice.h"
#include "engine/audio/Wav.h"
#include "engine/io/FileIO.h"

namespace engine {
namespace {

constexpr int Rate = CaptureAudioDevice::SampleRate;

// A clip of `seconds` at a constant level (-1..1).
AudioClip Flat(const char* name, double seconds, float level, int rate = Rate, int channels = 1) {
    // One value per channel for each frame, as interleaved PCM needs; level 1 maps to 32767, the
    // largest 16-bit sample.
    std::vector<std::int16_t> s(std::size_t(seconds * rate) * std::size_t(channels),
                                std::int16_t(std::lround(level * 32767)));
    return AudioClip(name, Wav::Encode(s, rate, channels), seconds);
}

// The checked access throws if the track has not been mixed that far, so Advance must have passed
// this time first.
float At(const CaptureAudioDevice& d, double seconds) {
    return d.Track().at(std::size_t(seconds * Rate)) / 32767.0f;
}

class CaptureAudioDeviceTest : public ::testing::Test {
protected:
    // Moving the clock alone adds no samples; Advance then mixes from the last position up to the
    // new time.
    void Until(double seconds) {
        _now = seconds;
        _device.Advance();
    }
    double _now = 0.0;
    // Without a device behind it the capture decides by itself when a voice ends. The clock reads
    // _now, which is declared first and so is ready before it.
    CaptureAudioDevice _device{nullptr, [this] { return _now; }};
};

TEST_F(CaptureAudioDeviceTest, MixesVoicesAtTheClocksPaceWithTheirGains) {
    AudioClip a = Flat("a", 0.5, 0.5f), b = Flat("b", 0.25, 0.25f);
    VoiceId va = _device.Play(a, false, 0.5f);
    Until(0.1);
    VoiceId vb = _device.Play(b, false, 1.0f);
    EXPECT_TRUE(_device.IsPlaying(va));
    Until(0.2);
    _device.SetGain(va, 1.0f);  // a volume change takes effect from that moment
    Until(0.4);
    EXPECT_FALSE(_device.IsPlaying(vb));  // b's 0.25 s are over
    Until(1.0);
    EXPECT_FALSE(_device.IsPlaying(va));

    EXPECT_EQ(_device.Track().size(), std::size_t(Rate));
    // Voice a gives 0.5 * 0.5 = 0.25 alone, then b adds 0.25 from 0.1 s to 0.35 s. From 0.2 s a is
    // at full gain, so 0.30 reads 0.5 + 0.25 = 0.75, and 0.45 reads a alone.
    EXPECT_NEAR(At(_device, 0.05), 0.25f, 1e-3);
    EXPECT_NEAR(At(_device, 0.15), 0.50f, 1e-3);
    EXPECT_NEAR(At(_device, 0.30), 0.75f, 1e-3);
    EXPECT_NEAR(At(_device, 0.45), 0.50f, 1e-3);
    EXPECT_NEAR(At(_device, 0.60), 0.0f, 1e-6);
    auto s = _device.Measure();
    EXPECT_NEAR(s.seconds, 1.0, 1e-9);
    EXPECT_NEAR(s.peak, 0.75f, 1e-3);
    EXPECT_EQ(s.clipped, 0);
}

TEST_F(CaptureAudioDeviceTest, LoopsStopsResamplesAndCountsWhatItCannotPlay) {
    AudioClip loop = Flat("loop", 0.1, 0.2f);
    VoiceId v = _device.Play(loop, true, 1.0f);
    Until(0.35);
    EXPECT_TRUE(_device.IsPlaying(v));
    // The 0.1 s clip is in its fourth round here, so the loop has wrapped without a gap in level.
    EXPECT_NEAR(At(_device, 0.33), 0.2f, 1e-3);
    _device.Stop(v);
    EXPECT_FALSE(_device.IsPlaying(v));
    // Stereo at 22.05 kHz comes out as mono at the capture's rate, as long as it was.
    AudioClip stereo = Flat("stereo", 0.2, 0.4f, 22050, 2);
    _device.Play(stereo, false, 1.0f);
    Until(0.7);
    // Started at 0.35, the 0.2 s clip ends at 0.55: sound at 0.45, silence at 0.56. A wrong rate
    // or channel count would shift that end.
    EXPECT_NEAR(At(_device, 0.45), 0.4f, 1e-3);
    EXPECT_NEAR(At(_device, 0.56), 0.0f, 1e-6);
    // An OGG (or any bytes it cannot read) is silence, counted.
    AudioClip ogg("ogg", "OggS not a wav", 1.0);
    // Voice id 0 means that nothing was started.
    EXPECT_EQ(_device.Play(ogg, false, 1.0f), 0u);
    EXPECT_EQ(_device.Measure().undecodable, 1);
    // Loud voices together clip; the capture says so.
    AudioClip loud = Flat("loud", 0.1, 0.8f);
    // Two voices of 0.8 add up to 1.6. The peak is measured before limiting to 16 bits, which is
    // how it can exceed 1.
    _device.Play(loud, false, 1.0f);
    _device.Play(loud, false, 1.0f);
    Until(0.9);
    EXPECT_GT(_device.Measure().clipped, 0);
    EXPECT_GT(_device.Measure().peak, 1.5f);
}

TEST_F(CaptureAudioDeviceTest, PassesEveryCallOnAndWritesAReadableWav) {
    // Records the last gain and counts the calls, so that each forwarded call leaves a trace to
    // check.
    struct Inner : IAudioDevice {
        VoiceId Play(const AudioClip&, bool, float g) override {
            gain = g;
            return ++plays;
        }
        void SetGain(VoiceId, float g) override { gain = g; }
        void Stop(VoiceId) override { ++stops; }
        bool IsPlaying(VoiceId) const override { return true; }
        void SetPaused(bool p) override { paused = p; }
        int plays = 0, stops = 0;
        bool paused = false;
        float gain = -1;
    } inner;
    double now = 0.0;
    CaptureAudioDevice device(&inner, [&] { return now; });
    AudioClip clip = Flat("c", 0.5, 0.5f);
    VoiceId v = device.Play(clip, false, 0.5f);
    device.SetGain(v, 0.25f);
    EXPECT_EQ(inner.gain, 0.25f);
    // There is no Advance here: Stop itself must first mix up to 0.25 s, or the part already heard
    // would be lost.
    now = 0.25;
    device.Stop(v);
    EXPECT_EQ(inner.plays, 1);
    EXPECT_EQ(inner.stops, 1);
    device.SetPaused(true);
    EXPECT_TRUE(inner.paused);
    device.SetPaused(false);
    EXPECT_FALSE(inner.paused);
    now = 0.5;

    // The process id keeps test runs that share the temporary directory from overwriting each
    // other's file.
    auto file = std::filesystem::temp_directory_path() /
                ("tt-capture-" + std::to_string(::getpid()) + ".wav");
    ASSERT_TRUE(device.Finish(file));
    auto bytes = FileIO::Read(file);
    std::filesystem::remove(file);
    ASSERT_TRUE(bytes.has_value());
    auto pcm = Wav::Decode(*bytes);
    ASSERT_TRUE(pcm.has_value());
    EXPECT_EQ(pcm->sampleRate, Rate);
    EXPECT_EQ(pcm->channels, 1);
    // Finish fills the track up to the clock's 0.5 s, although the voice stopped at 0.25 s.
    ASSERT_EQ(pcm->samples.size(), std::size_t(Rate / 2));
    // At 0.1 s the level is 0.5 * 0.25 = 0.125; the last sample lies after the stop and is zero.
    EXPECT_NEAR(pcm->samples[Rate / 10] / 32767.0, 0.125, 1e-3);
    EXPECT_EQ(pcm->samples[Rate / 2 - 1], 0);
}

TEST(WavTest, DecodesPcmAndRefusesTheRest) {
    // Includes both ends of the 16-bit range, so a sign or scaling error would show.
    std::vector<std::int16_t> samples = {0, 1000, -1000, 32767, -32768, 5};
    std::string wav = Wav::Encode(samples, 22050, 2);
    auto pcm = Wav::Decode(wav);
    ASSERT_TRUE(pcm.has_value());
    EXPECT_EQ(pcm->sampleRate, 22050);
    EXPECT_EQ(pcm->channels, 2);
    EXPECT_EQ(pcm->samples, samples);
    // Truncated inside the data: whole frames of what is there.
    auto cut = Wav::Decode(wav.substr(0, 44 + 7));
    ASSERT_TRUE(cut.has_value());
    // Seven data bytes hold one stereo frame of 4 bytes; the 3 left over are dropped rather than
    // read as half a frame.
    EXPECT_EQ(cut->samples, (std::vector<std::int16_t>{0, 1000}));
    std::string eightBit = wav;
    eightBit[34] = 8;  // bits per sample
    for (const std::string& bad :
         {std::string(), wav.substr(0, 30), eightBit, std::string("RIFF....WAVEjunk")})
        EXPECT_FALSE(Wav::Decode(bad).has_value());
}

}  // namespace
}  // namespace engine
