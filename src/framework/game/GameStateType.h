// The state of a level and the reason it ended, with their names for log lines.
#pragma once

#include <cstdint>
#include <string_view>

namespace corvane {

enum class GameStateType : std::int32_t { Play = 0, Win = 1, Lose = 2, Wrong = 3 };

constexpr std::string_view ToString(GameStateType state) {
    switch (state) {
        case GameStateType::Play:
            return "Play";
        case GameStateType::Win:
            return "Win";
        case GameStateType::Lose:
            return "Lose";
        case GameStateType::Wrong:
            return "Wrong";
    }
    return "Unknown";
}

}  // namespace corvane
