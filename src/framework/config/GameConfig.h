// The configuration of one game: its hint definitions and further configuration assets of any
// type (tutorial, difficulties, prizes, ...), found by their exact type.
#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "framework/config/ConfigAsset.h"

namespace corvane {

class HintSO;

class GameConfig : public ConfigAsset {
public:
    std::vector<std::shared_ptr<HintSO>> Hints;
    std::vector<std::shared_ptr<ConfigAsset>> CustomConfigs;

    // The first custom configuration whose run-time type is exactly T (a type derived from T
    // does not match); null when there is none.
    template <typename T>
    std::shared_ptr<T> GetCustomConfig() const {
        for (const auto& config : CustomConfigs) {
            if (!config) continue;
            const auto& object = *config;
            if (typeid(object) == typeid(T)) return std::static_pointer_cast<T>(config);
        }
        return nullptr;
    }
};

}  // namespace corvane
