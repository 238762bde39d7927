#include "framework/services/save/PrefsExtensions.h"

#include "engine/prefs/PlayerPrefs.h"

namespace corvane {

bool PrefsExtensions::GetBool(std::string_view key, bool defaultValue) {
    return engine::PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PrefsExtensions::SetBool(std::string_view key, bool value) {
    engine::PlayerPrefs::SetInt(key, value ? 1 : 0);
    // A switch the player flipped stays flipped after a crash.
    engine::PlayerPrefs::Save();
}

}  // namespace corvane
