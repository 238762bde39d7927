// Hint price type names.
#include "framework/hints/HintPriceType.h"

namespace corvane {

std::optional<HintPriceType> HintPriceTypeFromName(std::string_view name) {
    if (name == "Ad") return HintPriceType::Ad;
    if (name == "Coins") return HintPriceType::Coins;
    return std::nullopt;
}

}  // namespace corvane
