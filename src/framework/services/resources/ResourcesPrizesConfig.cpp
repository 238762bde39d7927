#include "framework/services/resources/ResourcesPrizesConfig.h"

namespace corvane {

std::shared_ptr<ConfigAsset> ResourcesPrizesConfig::FromJson(const nlohmann::json& entry,
                                                             std::string& error) {
    auto prizes = entry.is_object() ? entry.find("Prizes") : entry.end();
    if (prizes == entry.end() || !prizes->is_array()) {
        error = "ResourcesPrizesConfig needs a list \"Prizes\"";
        return nullptr;
    }
    auto config = std::make_shared<ResourcesPrizesConfig>();
    for (const auto& prize : *prizes) {
        auto resources = prize.is_object() ? prize.find("Resources") : prize.end();
        if (resources == prize.end() || !resources->is_array()) {
            error = "a prize needs a list \"Resources\": " + prize.dump();
            return nullptr;
        }
        auto bundle = std::make_shared<ResourcePrizeConfig>();
        for (const auto& item : *resources) {
            auto id = item.is_object() ? item.find("Id") : item.end();
            auto value = item.is_object() ? item.find("Value") : item.end();
            if (id == item.end() || !id->is_string() || value == item.end() ||
                !value->is_number()) {
                error = "a prize resource needs \"Id\" and \"Value\": " + item.dump();
                return nullptr;
            }
            bundle->Resources.push_back({id->get<std::string>(), value->get<double>()});
        }
        config->Prizes.push_back(std::move(bundle));
    }
    return config;
}

}  // namespace corvane
