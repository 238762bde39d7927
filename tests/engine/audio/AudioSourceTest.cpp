/*
 * Tests sources against a silent device whose clock is a plain variable, so playing time passes
 * only when a test sets it. A source starts a voice on the current device, and its gain comes from
 * its own volume and its mixer group.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioDevice.h"

namespace engine {
namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        music = mixer.AddGroup("Music");
        mixer.Expose("musicVolume", music);
        IAudioDevice::SetCurrent(&device);
    }
    // The current device is global; it is cleared before the fixture's device is destroyed, so no
    // pointer to it remains.
    void TearDown() override { IAudioDevice::SetCurrent(nullptr); }

    double now = 0.0;
    SilentAudioDevice device{[this] { return now; }};
    AudioMixer mixer;
    AudioMixerGroup* music = nullptr;
    AudioClipPtr clip = std::make_shared<AudioClip>("beep", "", 0.5);
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthOrForeverWhenLooping) {
    AudioSource a(mixer), b(mixer);
    EXPECT_FALSE(a.IsPlaying());
    a.Play();  // no clip: nothing
    EXPECT_FALSE(a.IsPlaying());
    a.clip = b.clip = clip;
    b.loop = true;
    a.Play();
    b.Play();
    now = 0.4;
    EXPECT_TRUE(a.IsPlaying());
    now = 0.6;
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_TRUE(b.IsPlaying());
    // Restarted at 0.6, the 0.5 s clip lasts until 1.1 and is still playing at 1.0.
    a.Play();  // restarts from the beginning
    now = 1.0;
    EXPECT_TRUE(a.IsPlaying());
    b.Stop();
    EXPECT_FALSE(b.IsPlaying());
}

TEST_F(AudioSourceTest, GainFollowsVolumeGroupAndMixerWhilePlaying) {
    AudioSource s(mixer);
    s.clip = clip;
    s.loop = true;
    s.outputAudioMixerGroup = music;
    s.SetVolume(0.5f);
    mixer.SetFloat("musicVolume", -80);
    s.Play();  // a switched-off group still plays, silently
    ASSERT_TRUE(s.IsPlaying());
    // The device is new for each test and numbers its first voice 1, so the id can be written out
    // here.
    VoiceId voice = 1;
    EXPECT_EQ(device.Gain(voice), 0.0f);
    mixer.SetFloat("musicVolume", 0);  // switching on is heard at once
    EXPECT_FLOAT_EQ(device.Gain(voice), 0.5f);
    s.SetVolume(2.0f);  // clamped
    EXPECT_FLOAT_EQ(device.Gain(voice), 1.0f);
}

}  // namespace
}  // namespace engine
