// The configuration of a game played in levels: the level list text and the level orders.
// Turns a player-facing level number into one layout. The list is parsed on every call (once
// per level start); only the parsed orders are kept.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "framework/config/GameConfig.h"
#include "framework/config/LevelsModel.h"
#include "framework/config/OrderAssetConfig.h"
#include "framework/config/TextAsset.h"

namespace corvane {

class LevelsGameConfig : public GameConfig {
public:
    std::vector<OrderAssetConfig> OrdersAssets;
    std::shared_ptr<const TextAsset> LevelsTextAsset;

    // A fresh parse of the level list; empty, with an error line, when it cannot be read.
    template <typename T>
    LevelsModel<T> GetLevelsModels() const {
        auto model = ParseLevels<T>();
        return model ? std::move(*model) : LevelsModel<T>{};
    }

    // The layout of level `number` (from 1) in the order of `orderType`; nullopt, with an error
    // line, when none can be chosen.
    template <typename T>
    std::optional<T> GetLevelModel(std::int32_t number, OrderAssetType orderType) const {
        if (number < 1) {
            engine::Log::Error("Level number " + std::to_string(number) +
                               " is below 1: no level is chosen");
            return std::nullopt;
        }
        auto model = ParseLevels<T>();
        if (!model) return std::nullopt;  // the reason is logged
        return GetLevelModel<T>(std::move(*model), number - 1, orderType);
    }

    // The layout at order position `index` (from 0) of `levelsModel`.
    template <typename T>
    std::optional<T> GetLevelModel(LevelsModel<T> levelsModel, std::int32_t index,
                                   OrderAssetType orderType) const {
        auto levelIndex = GetLevelIndex(index, orderType);
        engine::Log::Info("Max levels count = " + std::to_string(levelsModel.Levels.size()));
        if (!levelIndex) return std::nullopt;
        if (levelsModel.Levels.empty()) {
            engine::Log::Error("Level list \"" + LevelsName() + "\" holds no levels");
            return std::nullopt;
        }
        const std::size_t i = static_cast<std::size_t>(*levelIndex) % levelsModel.Levels.size();
        return std::move(levelsModel.Levels[i]);
    }

    // Logs the level number and the record of that level.
    template <typename T>
    void PrintCurrentLevelInfo(std::int32_t number, OrderAssetType orderType) const {
        auto level = GetLevelModel<T>(number, orderType);
        engine::Log::Info("Current Level Number: " + std::to_string(number));
        if (level) engine::Log::Info("Current Level Data: " + LevelRecordJson<T>::Write(*level));
    }

    // The first order of that type; null when there is none.
    const OrderAssetConfig* GetOrderAsset(OrderAssetType type) const;
    // The level index that order position `index` plays; the position itself when there is no
    // order of that type. nullopt, with an error line, for a negative position or a bad order.
    std::optional<std::int32_t> GetLevelIndex(std::int32_t index, OrderAssetType type) const;

protected:
    // The level list text; games that keep their levels elsewhere override it.
    virtual std::optional<std::string_view> LevelsText() const;

private:
    template <typename T>
    std::optional<LevelsModel<T>> ParseLevels() const {
        auto text = LevelsText();
        if (!text) return std::nullopt;
        std::string error;
        auto model = LevelsModel<T>::Parse(*text, error);
        if (!model) engine::Log::Error("Level list \"" + LevelsName() + "\" is broken: " + error);
        return model;
    }

    std::string LevelsName() const;
};

}  // namespace corvane
