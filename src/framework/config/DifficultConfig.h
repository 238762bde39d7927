// One difficulty the player may choose before a level: its number and the localization key of
// its title.
#pragma once

#include <cstdint>
#include <string>

namespace corvane {

struct DifficultConfig {
    std::int32_t Number = 0;
    std::string Title;
};

}  // namespace corvane
