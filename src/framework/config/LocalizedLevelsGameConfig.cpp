// Level lists per language; see the header.
#include "framework/config/LocalizedLevelsGameConfig.h"

namespace corvane {

// The first entry for the language wins. The fallback means that the returned entry's Language can
// differ from the one asked for.
const LevelsConfig* LocalizedLevelsGameConfig::GetLevelsConfig(DeviceLanguage language) const {
    for (const auto& levels : Levels) {
        if (levels.Language == language) return &levels;
    }
    if (Levels.empty()) {
        engine::Log::Error("Not Levels in GameConfig");
        return nullptr;
    }
    return &Levels.front();
}

// Not const, because GetLevelModel calls Init() on the result to parse the order again.
OrderAssetConfig* LocalizedLevelsGameConfig::GetOrderAssetConfig(OrderAssetType orderAssetType) {
    for (auto& order : OrdersAssets) {
        if (order.Type == orderAssetType) return &order;
    }
    return nullptr;
}

}  // namespace corvane
