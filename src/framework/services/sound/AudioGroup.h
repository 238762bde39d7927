// Where a sound plays: the music, interface or game group of the mixer.
#pragma once

namespace corvane {

enum class AudioGroup { Music = 0, UI = 1, Game = 2 };

}  // namespace corvane
