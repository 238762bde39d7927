// Win rates of a layout over many random dealings: the solver's (a player who plans
// perfectly) and the greedy player's.
#pragma once

#include <cstdint>

#include "tilegame/solver/BoardLayout.h"

namespace tripletile {

struct WinRateOptions {
    int dealings = 200;
    int trayCapacity = 7;
    std::uint64_t seed = 1;
    std::uint64_t nodeLimit = 200000;  // per dealing; an unanswered dealing counts as lost
};

struct WinRate {
    int dealings = 0;
    int wins = 0;     // proven by a move sequence
    int losses = 0;   // proven unwinnable
    int unknown = 0;  // node budget spent
    int greedyWins = 0;
    std::uint64_t nodes = 0;

    double Rate() const { return dealings == 0 ? 0.0 : static_cast<double>(wins) / dealings; }
    double GreedyRate() const {
        return dealings == 0 ? 0.0 : static_cast<double>(greedyWins) / dealings;
    }
};

WinRate EstimateWinRate(const BoardLayout& layout, int kindCount, const WinRateOptions& options);

}  // namespace tripletile
