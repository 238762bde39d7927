// The settings screen and its companions, as menu templates both scenes list: the settings
// card (music, sound and vibration switches, language, tutorial, privacy policy and, in the
// menu scene, the reward button), the language menu (a grid of languages, each named in its
// own script) and the tutorial (a picture per step, its caption, progress dots).
#pragma once

#include <string>

#include "framework/menus/MenuTemplate.h"

namespace app {

struct SettingsPanels {
    // `withReward`: the menu scene's settings carry the reward button; a paused level's do not.
    static corvane::MenuTemplatePtr Settings(bool withReward);
    // `returnMenu`: where select and close go ("MainMenu" in the menu scene).
    static corvane::MenuTemplatePtr Language(const std::string& returnMenu);
    static corvane::MenuTemplatePtr Tutorial();
};

}  // namespace app
