// Booleans in the preference store: 1 is true, every other stored integer false.
#pragma once

#include <string_view>

namespace corvane {

class PrefsExtensions {
public:
    static bool GetBool(std::string_view key, bool defaultValue = true);
    // Saves the store at once: a switch is a change the player would miss after a crash.
    static void SetBool(std::string_view key, bool value);
};

}  // namespace corvane
