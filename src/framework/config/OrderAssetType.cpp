// Names of the level sequences, as the configuration file writes them.
#include "framework/config/OrderAssetType.h"

namespace corvane {

const char* ToString(OrderAssetType type) {
    switch (type) {
        case OrderAssetType::Levels:
            return "Levels";
        case OrderAssetType::Daily:
            return "Daily";
    }
    return "Unknown";
}

std::optional<OrderAssetType> OrderAssetTypeFromName(std::string_view name) {
    if (name == "Levels") return OrderAssetType::Levels;
    if (name == "Daily") return OrderAssetType::Daily;
    return std::nullopt;
}

}  // namespace corvane
