// The forward shuffle the rules use: for k = 0 .. size-2 swap element k with one drawn from
// [k, size). Kept as one helper so every shuffle makes the same sequence of draws.
#pragma once

#include <utility>
#include <vector>

#include "engine/random/Random.h"

namespace tripletile {

template <typename T>
void ForwardShuffle(std::vector<T>& list) {
    const int size = static_cast<int>(list.size());
    for (int k = 0; k + 1 < size; ++k) {
        std::swap(list[k], list[engine::Random::Range(k, size)]);
    }
}

}  // namespace tripletile
