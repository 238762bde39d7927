// Which of the player's switches a settings switch flips.
#pragma once

namespace corvane {

enum class ButtonSettingSwitchType { Music = 0, Sound = 1, Vibration = 2 };

}  // namespace corvane
