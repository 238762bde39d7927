/*
 * Exercises the boolean helpers that sit on the integer preference store. SetBool writes 0 or 1
 * and GetBool compares with 1, with true as its fallback for a missing key. The store is
 * process-wide, so the tests reset it when they are done.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "framework/services/save/PrefsExtensions.h"

namespace corvane {
namespace {

TEST(PrefsExtensionsTest, OnlyOneReadsAsTrue) {
    engine::PlayerPrefs::Reset();
    EXPECT_TRUE(PrefsExtensions::GetBool("SettingsIsSound"));
    EXPECT_FALSE(PrefsExtensions::GetBool("SettingsIsSound", false));
    PrefsExtensions::SetBool("SettingsIsSound", false);
    EXPECT_FALSE(PrefsExtensions::GetBool("SettingsIsSound"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SettingsIsSound", 7), 0);
    PrefsExtensions::SetBool("SettingsIsSound", true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SettingsIsSound", 7), 1);
    // 2 is present, so the fallback doesn't apply, and it reads as false because it isn't 1.
    engine::PlayerPrefs::SetInt("SettingsIsSound", 2);
    EXPECT_FALSE(PrefsExtensions::GetBool("SettingsIsSound"));
    engine::PlayerPrefs::Reset();
}

// A switch the player flipped must survive a crash right after.
TEST(PrefsExtensionsTest, SwitchReachesTheFileAtOnce) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("tt-switch-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    engine::PlayerPrefs::Open(dir / "prefs.json");
    PrefsExtensions::SetBool("SettingsIsMusic", false);
    // The fallback is true, so a false after this reopening must be the stored value.
    engine::PlayerPrefs::Open(dir / "prefs.json");
    EXPECT_FALSE(PrefsExtensions::GetBool("SettingsIsMusic"));
    engine::PlayerPrefs::Reset();
    fs::remove_all(dir);
}

}  // namespace
}  // namespace corvane
