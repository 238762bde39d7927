// One row of the picture collection record: a picture number and its 0/1 "cleared" flag.
#pragma once

#include <cstdint>

namespace corvane {

struct LevelInfo {
    std::int32_t Image = 0;
    std::int32_t Clear = 0;

    bool operator==(const LevelInfo&) const = default;
};

}  // namespace corvane
