// When a touch element's ended step fires: on the finger's release, or when its drag ends.
#pragma once

#include <cstdint>

namespace corvane {

enum class TouchType : std::int32_t { POINTER_UP = 0, END_DRAG = 1 };

}  // namespace corvane
