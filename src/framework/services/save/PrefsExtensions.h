// Booleans in the preference store: 1 is true, every other stored integer false.
#pragma once

#include <string_view>

namespace corvane {

class PrefsExtensions {
public:
    static bool GetBool(std::string_view key, bool defaultValue = true);
    // Does not flush the store; the engine saves it on pause and quit.
    static void SetBool(std::string_view key, bool value);
};

}  // namespace corvane
