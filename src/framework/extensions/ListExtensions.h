// List helpers shared by the whole game: wrap-around access, uniform and weighted random
// picks and the forward shuffle. Every draw goes through engine::Random, in a fixed order and
// count, so a seeded run (tests, solver-checked levels) deals the same tiles every time.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/random/Random.h"

namespace corvane {

class ListExtensions {
public:
    // `index` brought into [0, size) by floor modulo, so -1 is the last element. size > 0.
    static std::size_t WrapIndex(std::int64_t index, std::size_t size) {
        const auto n = static_cast<std::int64_t>(size);
        return static_cast<std::size_t>(((index % n) + n) % n);
    }

    // The element at `index` modulo the length; null for an empty list.
    template <typename T>
    static const T* ElementAt(const std::vector<T>& ts, std::int64_t index) {
        return ts.empty() ? nullptr : &ts[WrapIndex(index, ts.size())];
    }

    template <typename T>
    static T GetElement(const std::vector<T>& ts, std::int64_t index, T fallback = T{}) {
        const T* element = ElementAt(ts, index);
        return element ? *element : fallback;
    }

    // One draw over [0, length); null (and no draw) for an empty list.
    template <typename T>
    static const T* RandomElement(const std::vector<T>& ts) {
        if (ts.empty()) return nullptr;
        return &ts[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ts.size())))];
    }

    template <typename T>
    static T GetRandom(const std::vector<T>& ts) {
        const T* element = RandomElement(ts);
        return element ? *element : T{};
    }

    // Up to `count` elements from distinct positions in random order; a count of 0 or less
    // gives them all. Draws as Shuffle does over the positions.
    template <typename T>
    static std::vector<T> GetRandom(const std::vector<T>& ts, int count) {
        std::vector<std::size_t> positions(ts.size());
        for (std::size_t i = 0; i < positions.size(); ++i) positions[i] = i;
        Shuffle(positions);
        std::vector<T> result;
        for (std::size_t position : positions) {
            if (count > 0 && static_cast<int>(result.size()) >= count) break;
            result.push_back(ts[position]);
        }
        return result;
    }

    // Forward shuffle: for k = 0 .. size-2 swap element k with one drawn from [k, size), so
    // size - 1 draws (none for 0 or 1 element).
    template <typename T>
    static void Shuffle(std::vector<T>& ts) {
        const int size = static_cast<int>(ts.size());
        for (int k = 0; k + 1 < size; ++k) {
            std::swap(ts[k], ts[static_cast<std::size_t>(engine::Random::Range(k, size))]);
        }
    }

    // Draws r from [0, sum) and gives the first index whose running sum reaches r + 1; 0 when
    // none does (all weights 0, an empty list). Negative weights count as 0.
    static int GetRandomWeightsIndex(const std::vector<int>& weights);

    template <typename T>
    static void Add(std::vector<T>& ts, const std::vector<T>& list, bool addedDuplicate = true) {
        for (const T& item : list) {
            if (!addedDuplicate && Contains(ts, item)) continue;
            ts.push_back(item);
        }
    }

    // Removes the first occurrence of each element of `removed`, in order.
    template <typename T>
    static void Remove(std::vector<T>& ts, const std::vector<T>& removed) {
        for (const T& item : removed) {
            for (auto it = ts.begin(); it != ts.end(); ++it) {
                if (*it == item) {
                    ts.erase(it);
                    break;
                }
            }
        }
    }

    template <typename T>
    static T Last(const std::vector<T>& ts, T fallback = T{}) {
        return ts.empty() ? fallback : ts.back();
    }

    // "a,b,c"; "" for an empty list.
    template <typename T>
    static std::string ToText(const std::vector<T>& ts) {
        std::ostringstream out;
        for (std::size_t i = 0; i < ts.size(); ++i) {
            if (i) out << ',';
            out << ts[i];
        }
        return out.str();
    }

private:
    template <typename T>
    static bool Contains(const std::vector<T>& ts, const T& item) {
        for (const T& t : ts)
            if (t == item) return true;
        return false;
    }
};

}  // namespace corvane
