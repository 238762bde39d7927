// The vibrations the game asks for; None asks for nothing.
#pragma once

namespace corvane {

enum class VibrationType { VeryLight = 0, Light = 1, Selection = 2, Failure = 3, None = 4 };

}  // namespace corvane
