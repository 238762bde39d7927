// Bidirectional text at the depth the game's texts need: one direction per paragraph, letters
// of Arabic and Hebrew right to left, numbers left to right, and neutral marks (spaces,
// punctuation) taking the direction around them, else the paragraph's. Then runs are put in
// visual order: a right-to-left paragraph reverses its runs but keeps each stretch of
// left-to-right runs (a number, a Latin name) in reading order.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/text/Utf8.h"

namespace engine {

class Bidi {
public:
    // The first strong letter's direction; nullopt when there is none.
    static std::optional<bool> FirstStrongIsRtl(const std::vector<CodePoint>& cps);
    // Per code point: shaped right to left? Numbers are false even in Arabic text.
    static std::vector<bool> Resolve(const std::vector<CodePoint>& cps, bool paragraphRtl);
    // Indices of runs (given their directions, in reading order) from left to right on screen.
    static std::vector<std::size_t> VisualOrder(const std::vector<bool>& runRtl, bool paragraphRtl);
};

}  // namespace engine
