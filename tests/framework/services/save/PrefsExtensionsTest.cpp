#include <gtest/gtest.h>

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
    engine::PlayerPrefs::SetInt("SettingsIsSound", 2);
    EXPECT_FALSE(PrefsExtensions::GetBool("SettingsIsSound"));
    engine::PlayerPrefs::Reset();
}

}  // namespace
}  // namespace corvane
