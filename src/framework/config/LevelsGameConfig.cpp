// Level selection through the level orders; see the header.
#include "framework/config/LevelsGameConfig.h"

namespace corvane {

// The pointer leads into OrdersAssets, so it must not be kept across a change to that vector.
const OrderAssetConfig* LevelsGameConfig::GetOrderAsset(OrderAssetType type) const {
    for (const auto& order : OrdersAssets) {
        if (order.Type == type) return &order;
    }
    return nullptr;
}

std::optional<std::int32_t> LevelsGameConfig::GetLevelIndex(std::int32_t index,
                                                            OrderAssetType type) const {
    if (index < 0) {
        engine::Log::Error("Level order position " + std::to_string(index) +
                           " is negative: no level is chosen");
        return std::nullopt;
    }
    const OrderAssetConfig* order = GetOrderAsset(type);
    // A missing order is not an error: levels then play in list order. The index may lie beyond
    // the list, and GetLevelModel wraps it, so position 12 of 10 levels plays index 2.
    if (!order) return index;
    return order->GetLevelIndex(index);
}

std::optional<std::string_view> LevelsGameConfig::LevelsText() const {
    if (!LevelsTextAsset) {
        engine::Log::Error("Level list: the game configuration names no level list");
        return std::nullopt;
    }
    return LevelsTextAsset->Text();
}

// Tolerates a null asset because error messages use it, also when LevelsText() is overridden and
// no asset is set.
std::string LevelsGameConfig::LevelsName() const {
    return LevelsTextAsset ? LevelsTextAsset->Name() : std::string("(none)");
}

}  // namespace corvane
