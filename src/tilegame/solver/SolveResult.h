// What a solver run found: a win with the moves that reach it, a proven loss, or no answer
// within the node budget.
#pragma once

#include <cstdint>
#include <vector>

namespace tripletile {

enum class SolveOutcome { Win, Lose, Unknown };

struct SolveResult {
    SolveOutcome outcome = SolveOutcome::Unknown;
    std::vector<int> moves;  // tile numbers in the order taken; complete for a win
    std::uint64_t nodes = 0;
};

}  // namespace tripletile
