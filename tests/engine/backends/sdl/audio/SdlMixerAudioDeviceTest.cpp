#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/ProceduralSounds.h"
#include "engine/audio/Wav.h"
#include "engine/backends/sdl/audio/SdlMixerAudioDevice.h"
#include "engine/log/Log.h"

namespace engine::sdl {
namespace {

// Runs on SDL's dummy driver in the test environment: real mixing, no speakers.
TEST(SdlMixerAudioDeviceTest, PlaysStopsAndRefusesDamagedClips) {
    auto device = SdlMixerAudioDevice::Open();
    ASSERT_NE(device, nullptr);
    AudioClipPtr music = ProceduralSounds::Get("music");
    VoiceId a = device->Play(*music, true, 0.5f);
    VoiceId b = device->Play(*music, true, 0.5f);
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_TRUE(device->IsPlaying(a));
    device->Stop(a);
    EXPECT_FALSE(device->IsPlaying(a));
    EXPECT_TRUE(device->IsPlaying(b));
    // More voices than channels: the device adds channels.
    std::vector<VoiceId> many;
    for (int i = 0; i < 40; ++i) many.push_back(device->Play(*music, true, 0.1f));
    for (VoiceId v : many) EXPECT_TRUE(device->IsPlaying(v));

    LogCapture log;
    AudioClip broken("broken", "RIFF not really", 1.0);
    EXPECT_EQ(device->Play(broken, false, 1.0f), 0u);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "broken"), 1);
}

// Long clips (the music) stream from their encoded bytes instead of being decoded whole; one at
// a time, a second meanwhile is decoded like any sound, and the stream keeps its clip alive.
TEST(SdlMixerAudioDeviceTest, StreamsOneLongClipAndDecodesTheRest) {
    auto device = SdlMixerAudioDevice::Open();
    ASSERT_NE(device, nullptr);
    const int rate = ProceduralSounds::SampleRate;
    std::vector<std::int16_t> tone(std::size_t(rate) * 10);
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = std::int16_t((i % 100) * 300 - 15000);
    auto tune = std::make_shared<AudioClip>("tune", Wav::Encode(tone, rate, 1), 10.0);
    auto other = std::make_shared<AudioClip>("other", Wav::Encode(tone, rate, 1), 10.0);
    std::weak_ptr<AudioClip> watch = tune;

    VoiceId streamed = device->Play(*tune, true, 0.5f);
    ASSERT_NE(streamed, 0u);
    EXPECT_TRUE(device->IsStreaming(streamed));
    EXPECT_EQ(device->ChunkCount(), 0u);
    tune.reset();
    EXPECT_FALSE(watch.expired()) << "the stream still reads the clip";

    VoiceId decoded = device->Play(*other, true, 0.5f);
    EXPECT_FALSE(device->IsStreaming(decoded));
    EXPECT_EQ(device->ChunkCount(), 1u);
    device->SetPaused(true);
    device->SetGain(streamed, 0.2f);
    device->SetPaused(false);
    EXPECT_TRUE(device->IsPlaying(streamed));
    EXPECT_TRUE(device->IsPlaying(decoded));

    device->Stop(streamed);
    EXPECT_FALSE(device->IsPlaying(streamed));
    EXPECT_TRUE(device->IsPlaying(decoded));
    EXPECT_TRUE(watch.expired());
    // The stream is free again; a long clip nobody shares is decoded instead.
    VoiceId again = device->Play(*other, false, 0.5f);
    EXPECT_TRUE(device->IsStreaming(again));
    AudioClip unshared("unshared", Wav::Encode(tone, rate, 1), 10.0);
    device->Stop(again);
    EXPECT_FALSE(device->IsStreaming(device->Play(unshared, false, 0.5f)));
}

}  // namespace
}  // namespace engine::sdl
