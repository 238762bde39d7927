// Which level sequence an order text describes.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace corvane {

enum class OrderAssetType : std::int32_t {
    Levels = 0,  // the main level sequence
    Daily = 1,   // a second sequence; this game plays only Levels
};

const char* ToString(OrderAssetType type);
// "Levels" or "Daily".
std::optional<OrderAssetType> OrderAssetTypeFromName(std::string_view name);

}  // namespace corvane
