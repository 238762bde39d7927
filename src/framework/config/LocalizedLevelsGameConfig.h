// The configuration of a game whose levels differ by interface language: one level list per
// language and the level orders. Every call parses the chosen list and the order afresh.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "framework/config/GameConfig.h"
#include "framework/config/LevelsConfig.h"
#include "framework/config/LevelsModel.h"
#include "framework/config/OrderAssetConfig.h"
#include "framework/extensions/ListExtensions.h"

namespace corvane {

class LocalizedLevelsGameConfig : public GameConfig {
public:
    std::vector<LevelsConfig> Levels;
    std::vector<OrderAssetConfig> OrdersAssets;

    // The layout of level `levelNumber` (from 1) in the list of `language`; nullopt, with an
    // error line, when none can be chosen.
    template <typename T>
    std::optional<T> GetLevelModel(std::int32_t levelNumber, DeviceLanguage language,
                                   OrderAssetType orderAssetType) {
        const LevelsConfig* levels = GetLevelsConfig(language);
        if (!levels) return std::nullopt;
        if (levelNumber < 1) {
            engine::Log::Error("Level number " + std::to_string(levelNumber) +
                               " is below 1: no level is chosen");
            return std::nullopt;
        }
        std::int32_t index = levelNumber - 1;
        if (OrderAssetConfig* order = GetOrderAssetConfig(orderAssetType)) {
            order->Init();
            if (order->OrderList().empty()) return std::nullopt;  // the reason is logged
            auto mapped = order->GetLevelIndex(index);
            if (!mapped) return std::nullopt;
            index = *mapped;
        }
        const std::string name = levels->LevelsAsset ? levels->LevelsAsset->Name() : "(none)";
        auto text = levels->LevelsAsset ? levels->LevelsAsset->Text() : std::nullopt;
        if (!text) {
            engine::Log::Error("Level list of " + std::string(ToString(levels->Language)) +
                               " cannot be read");
            return std::nullopt;
        }
        std::string error;
        auto model = LevelsModel<T>::Parse(*text, error);
        if (!model) {
            engine::Log::Error("Level list \"" + name + "\" is broken: " + error);
            return std::nullopt;
        }
        if (model->Levels.empty()) {
            engine::Log::Error("Level list \"" + name + "\" holds no levels");
            return std::nullopt;
        }
        return std::move(model->Levels[ListExtensions::WrapIndex(index, model->Levels.size())]);
    }

    // The list of that language, else the first list; null with "Not Levels in GameConfig" when
    // there are none.
    const LevelsConfig* GetLevelsConfig(DeviceLanguage language) const;
    // The first order of that type; null when there is none.
    OrderAssetConfig* GetOrderAssetConfig(OrderAssetType orderAssetType);
};

}  // namespace corvane
