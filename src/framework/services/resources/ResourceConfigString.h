// A string resource's configured default and icon (kept for other games; nothing reads it here).
#pragma once

#include <string>

namespace corvane {

struct ResourceConfigString {
    std::string Id;
    std::string Sprite;
    std::string DefaultValue;
};

}  // namespace corvane
