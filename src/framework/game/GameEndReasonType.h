// Why a level ended. The tile game always ends with Unknown; the others serve games that end on
// a timer, a step budget or a heart budget.
#pragma once

#include <cstdint>
#include <string_view>

namespace corvane {

enum class GameEndReasonType : std::int32_t {
    Unknown = 0,
    LeftTime = 1,
    LeftSteps = 2,
    LeftHearts = 3
};

constexpr std::string_view ToString(GameEndReasonType reason) {
    switch (reason) {
        case GameEndReasonType::Unknown:
            return "Unknown";
        case GameEndReasonType::LeftTime:
            return "LeftTime";
        case GameEndReasonType::LeftSteps:
            return "LeftSteps";
        case GameEndReasonType::LeftHearts:
            return "LeftHearts";
    }
    return "Unknown";
}

}  // namespace corvane
