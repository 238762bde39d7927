// How one use of a hint is paid.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace corvane {

enum class HintPriceType : std::int32_t {
    Ad = 0,     // a rewarded advertisement watched to its end
    Coins = 1,  // an owned item of the hint, else its price in coins
};

constexpr std::string_view ToString(HintPriceType type) {
    return type == HintPriceType::Ad ? "Ad" : "Coins";
}

// "Ad" or "Coins"; nullopt for anything else.
std::optional<HintPriceType> HintPriceTypeFromName(std::string_view name);

}  // namespace corvane
