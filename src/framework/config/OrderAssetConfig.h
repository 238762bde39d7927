// One level order: which level index each order position plays. The text lists 0-based level
// indices separated by commas ("3,0,1"); white space around a number is allowed. The parsed list
// is kept for the rest of the run.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/config/OrderAssetType.h"
#include "framework/config/TextAsset.h"

namespace corvane {

class OrderAssetConfig {
public:
    OrderAssetType Type = OrderAssetType::Levels;
    std::shared_ptr<const TextAsset> Asset;

    // Parses Asset afresh.
    void Init();

    // The level index at order position `index` (from 0), wrapping past the end of the order.
    // nullopt, with an error line, when the order cannot be used: no text, an empty piece, a
    // piece that is not an integer, a negative index, or a negative position.
    std::optional<std::int32_t> GetLevelIndex(std::int32_t index) const;

    // The order in a text; nullopt with the problem in `error` when any piece is bad.
    static std::optional<std::vector<std::int32_t>> ParseOrderText(std::string_view text,
                                                                   std::string& error);

    const std::vector<std::int32_t>& OrderList() const { return _orderList; }

private:
    void Parse() const;

    // Empty until a parse succeeded, so a bad order is tried (and reported) again. A cache: it
    // never changes what the configuration says, so const lookups may fill it.
    mutable std::vector<std::int32_t> _orderList;
};

}  // namespace corvane
