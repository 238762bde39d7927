// A resource's configured default value and icon.
#pragma once

#include <string>

namespace corvane {

struct ResourceConfigDouble {
    std::string Id;
    std::string Sprite;  // the icon's sprite path among the built-in resources
    double DefaultValue = 0.0;
};

}  // namespace corvane
