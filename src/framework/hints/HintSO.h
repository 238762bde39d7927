// One hint the game scene offers a button for: the owned items' resource, its icon, its coin
// price, the uses allowed per level, the game's hint class it runs and how a use is paid.
// Read from the "Hints" list of the game configuration.
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/GameObject.h"
#include "framework/config/ConfigAsset.h"
#include "framework/hints/HintPriceType.h"
#include "framework/services/resources/ResourcePrizeConfig.h"

namespace corvane {

class ResourcesService;

class HintSO : public ConfigAsset {
public:
    std::string ResourceId;
    std::string Icon;  // sprite path
    std::int32_t Price = 0;
    std::int32_t CountInOneGame = 0;
    std::string LogicClass;
    HintPriceType PriceType = HintPriceType::Coins;
    std::shared_ptr<ResourcePrizeConfig> resourcePrizeConfig;

    // Buys the bundle for Price coins; false (nothing spent) when coins are short or there is
    // no bundle.
    bool TryBuy(engine::GameObject* transform);

    // One entry of the "Hints" list; null with `error` naming the first bad field.
    static std::shared_ptr<HintSO> FromJson(const nlohmann::json& entry, std::string& error);

private:
    ResourcesService* _resourcesService = nullptr;
    static const bool Injected;
};

}  // namespace corvane
