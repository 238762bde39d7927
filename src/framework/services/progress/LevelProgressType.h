// How far a level got: stored as its integer value in the progress file.
#pragma once

#include <cstdint>

namespace corvane {

enum class LevelProgressType : std::int32_t { None = 0, Started = 1, Done = 2 };

}  // namespace corvane
