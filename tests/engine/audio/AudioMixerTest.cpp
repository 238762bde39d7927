/*
 * Checks the decibel conversion and the tree of mixer groups built on it. Setting an exposed
 * parameter changes its group's level, which then scales the groups below it, and listeners are
 * told of accepted changes.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Decibels.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

TEST(AudioMixerTest, DecibelsConvertBothWaysWithMinus80AsSilence) {
    struct Case {
        float db, gain;
    };
    // Gain is 10 to the power of dB / 20, so -20 gives 0.1. At -80 the formula would give 0.0001,
    // but the floor counts as true zero.
    const Case cases[] = {{0, 1}, {-6.0206f, 0.5f}, {-20, 0.1f}, {6.0206f, 2}, {-80, 0}, {-200, 0}};
    for (const Case& c : cases) {
        EXPECT_NEAR(Decibels::ToLinear(c.db), c.gain, 1e-4) << c.db;
        if (c.gain > 0) {
            EXPECT_NEAR(Decibels::FromLinear(c.gain), c.db, 1e-3) << c.gain;
        }
    }
    EXPECT_EQ(Decibels::FromLinear(0), -80.0f);
    EXPECT_EQ(Decibels::FromLinear(-1), -80.0f);
}

TEST(AudioMixerTest, GroupGainsMultiplyDownTheTreeAndParametersAreChecked) {
    AudioMixer m;
    AudioMixerGroup* music = m.AddGroup("Music");
    AudioMixerGroup* inner = m.AddGroup("Inner", music);
    // Adding a name that exists returns the existing group instead of a second one.
    EXPECT_EQ(m.AddGroup("Music"), music);
    m.Expose("musicVolume", music);
    m.Expose("masterVolume", m.Master());
    int changes = 0;
    m.OnChanged.Subscribe([&] { ++changes; });

    EXPECT_TRUE(m.SetFloat("musicVolume", -6.0206f));
    EXPECT_TRUE(m.SetFloat("masterVolume", -6.0206f));
    // Music and master each halve the signal: 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(inner->EffectiveGain(), 0.25f, 1e-4);
    EXPECT_TRUE(m.SetFloat("musicVolume", -80));
    EXPECT_EQ(inner->EffectiveGain(), 0.0f);
    EXPECT_EQ(m.GetFloat("musicVolume"), -80.0f);
    EXPECT_TRUE(m.SetFloat("musicVolume", -500));  // clamped to silence
    EXPECT_EQ(m.GetFloat("musicVolume"), -80.0f);
    // Four accepted calls, four notices; the clamped -500 counts too, although the stored level
    // stayed at -80.
    EXPECT_EQ(changes, 4);

    LogCapture log;
    EXPECT_FALSE(m.SetFloat("noSuchVolume", 0));
    // NaN is refused and the stored value is left untouched.
    EXPECT_FALSE(m.SetFloat("musicVolume", std::nanf("")));
    EXPECT_EQ(m.GetFloat("musicVolume"), -80.0f);
    EXPECT_FALSE(m.GetFloat("noSuchVolume").has_value());
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "noSuchVolume"), 1);

    AudioMixer& main = AudioMixer::Main();
    for (const char* p : {"musicVolume", "uiVolume", "gameVolume"})
        EXPECT_TRUE(main.GetFloat(p)) << p;
}

}  // namespace
}  // namespace engine
