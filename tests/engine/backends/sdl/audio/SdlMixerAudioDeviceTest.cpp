#include <gtest/gtest.h>

#include "engine/audio/ProceduralSounds.h"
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

}  // namespace
}  // namespace engine::sdl
