#include "framework/services/resources/ResourcesPrizesConfig.h"

#include <utility>

#include "engine/json/JsonFields.h"

namespace corvane {

std::shared_ptr<ConfigAsset> ResourcesPrizesConfig::FromJson(const nlohmann::json& entry,
                                                             std::string& error) {
    using engine::JsonFields;
    const nlohmann::json* prizes = JsonFields::List(entry, "Prizes", error);
    if (!prizes) return nullptr;
    auto config = std::make_shared<ResourcesPrizesConfig>();
    for (std::size_t p = 0; p < prizes->size(); ++p) {
        const std::string where = "prize " + std::to_string(p) + ": ";
        const nlohmann::json* resources = JsonFields::List((*prizes)[p], "Resources", error);
        if (!resources) {
            error = where + error;
            return nullptr;
        }
        auto bundle = std::make_shared<ResourcePrizeConfig>();
        for (std::size_t r = 0; r < resources->size(); ++r) {
            const nlohmann::json& item = (*resources)[r];
            std::string id;
            double value = 0.0;
            if (!JsonFields::Read(item, "Id", id, error) ||
                !JsonFields::Read(item, "Value", value, error)) {
                error = where + "resource " + std::to_string(r) + ": " + error;
                return nullptr;
            }
            bundle->Resources.push_back({std::move(id), value});
        }
        config->Prizes.push_back(std::move(bundle));
    }
    return config;
}

}  // namespace corvane
