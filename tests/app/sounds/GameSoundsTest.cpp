/*
 * Renders the game's generated sounds as 16-bit samples and checks them by numbers instead of by
 * ear: length, loudness, quiet ends and, for the music, a smooth loop. Measure turns samples into
 * the peak and RMS that the first two tests compare with their limits. The last test renders
 * nothing and holds the sound table in the assets against the ids that GameSounds can make.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>

#include "app/sounds/GameSounds.h"
#include "engine/io/FileIO.h"
#include "framework/services/sound/SoundIds.h"

namespace app {
namespace {

constexpr int Rate = 44100;

struct Level {
    double peak = 0, rms = 0;
};
// Dividing by 32768 puts full scale at 1. The rms field first gathers the sum of squares and
// becomes the root of their mean at the end: samples 16384 and 0 give a peak of 0.5 and an RMS of
// sqrt(0.25 / 2), about 0.35. No samples give 0 for both instead of a division by zero.
Level Measure(const std::vector<std::int16_t>& s) {
    Level l;
    for (auto v : s) {
        l.peak = std::max(l.peak, std::fabs(v / 32768.0));
        l.rms += (v / 32768.0) * (v / 32768.0);
    }
    l.rms = s.empty() ? 0 : std::sqrt(l.rms / double(s.size()));
    return l;
}

TEST(GameSoundsTest, EverySoundIsHeardCleanAndInItsPlace) {
    struct Case {
        const char* id;
        double minSeconds, maxSeconds;
    };
    using namespace corvane;
    const Case cases[] = {
        {SoundIds::Click, 0.02, 0.15},     {SoundIds::TilePick, 0.05, 0.3},
        {SoundIds::TileLand, 0.05, 0.3},   {SoundIds::Triple, 0.3, 2.0},
        {SoundIds::Coin, 0.2, 0.8},        {SoundIds::Win, 1.0, 3.5},
        {SoundIds::Lose, 1.0, 3.5},        {SoundIds::Hint, 0.3, 1.5},
        {SoundIds::WheelTick, 0.01, 0.06}, {SoundIds::WheelStop, 0.3, 2.5},
        {SoundIds::Reward, 0.5, 2.5},      {SoundIds::PopupOpen, 0.1, 0.4},
    };
    // The extra one is the tune, which has its own test. A new sound without a row here makes the
    // counts differ and stops the test.
    ASSERT_EQ(GameSounds::Ids().size(), std::size(cases) + 1);
    for (const Case& c : cases) {
        auto s = GameSounds::Render(c.id);
        double seconds = double(s.size()) / Rate;
        EXPECT_GE(seconds, c.minSeconds) << c.id;
        EXPECT_LE(seconds, c.maxSeconds) << c.id;
        Level l = Measure(s);
        // Peak-normalised below -6 dBFS, so several at once stay clear of full scale.
        EXPECT_GT(l.peak, 0.2) << c.id;
        // Half of full scale is 20 * log10(0.5), about -6 dB.
        EXPECT_LT(l.peak, 0.5) << c.id;
        // No click at either end.
        EXPECT_LT(std::abs(int(s.front())), 200) << c.id;
        EXPECT_LT(std::abs(int(s.back())), 200) << c.id;
    }
    // An unknown id gives no samples.
    EXPECT_TRUE(GameSounds::Render("nope").empty());
}

TEST(GameSoundsTest, TheTuneIsLongCalmSeamlessAndTheSameEveryTime) {
    auto tune = GameSounds::Render(corvane::SoundIds::MainBgm);
    double seconds = double(tune.size()) / Rate;
    EXPECT_GE(seconds, 30.0);
    Level l = Measure(tune);
    EXPECT_LT(l.peak, 0.5);
    EXPECT_GT(l.rms, 0.03);
    // Seamless: the step across the loop point is no bigger than the steps inside it.
    int biggestStep = 0;
    for (std::size_t i = 1; i < tune.size(); ++i)
        biggestStep = std::max(biggestStep, std::abs(int(tune[i]) - int(tune[i - 1])));
    // Looping plays the first sample right after the last, so that jump is held to the largest one
    // between neighbours.
    EXPECT_LE(std::abs(int(tune.front()) - int(tune.back())), biggestStep);
    // Never silent for long: each second of the loop carries sound.
    for (std::size_t from = 0; from + Rate <= tune.size(); from += Rate) {
        // Copies one full second. A shorter rest at the end is not measured: 30.5 seconds give 30
        // windows.
        std::vector<std::int16_t> second(tune.begin() + long(from),
                                         tune.begin() + long(from + Rate));
        EXPECT_GT(Measure(second).rms, 0.01) << "second " << from / Rate;
    }
    // A second rendering must match sample for sample.
    EXPECT_EQ(GameSounds::Render(corvane::SoundIds::MainBgm), tune);
}

TEST(GameSoundsTest, TheTableNamesEverySoundOnceAndOnlyMusicLoops) {
    auto text = engine::FileIO::Read(std::string(TT_SOURCE_ASSETS) + "/config/sounds.json");
    ASSERT_TRUE(text.has_value());
    auto json = nlohmann::json::parse(*text);
    std::set<std::string> ids;
    for (const auto& entry : json["Sounds"]) {
        std::string id = entry["Id"];
        // insert reports false in second when the id is already there, which catches a repeated
        // entry.
        EXPECT_TRUE(ids.insert(id).second) << id;
        EXPECT_EQ(entry["Clip"], std::string("synth/") + GameSounds::Prefix + id);
        // An entry without "Loop" counts as not looping, so the tune has to set it.
        EXPECT_EQ(entry.value("Loop", false), id == corvane::SoundIds::MainBgm) << id;
        double volume = entry.value("Volume", 1.0);
        EXPECT_GT(volume, 0.0) << id;
        EXPECT_LE(volume, 1.0) << id;
    }
    std::set<std::string> made(GameSounds::Ids().begin(), GameSounds::Ids().end());
    // Equal sets work both ways: no table entry without a sound to render, and no sound left out
    // of the table.
    EXPECT_EQ(ids, made);
}

}  // namespace
}  // namespace app
