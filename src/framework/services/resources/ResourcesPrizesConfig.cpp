/*
 * Turns a "Prizes" entry into bundles with two nested readers: readPrize makes one bundle per
 * prize and lets readResource fill its amounts.
 */
#include "framework/services/resources/ResourcesPrizesConfig.h"

#include "engine/json/JsonFields.h"

namespace corvane {

std::shared_ptr<ConfigAsset> ResourcesPrizesConfig::FromJson(const nlohmann::json& entry,
                                                             std::string& error) {
    using engine::JsonFields;
    auto readResource = [](const nlohmann::json& item, ResourceData& resource, std::string& e) {
        // Both fields are required, so a resource without "Value" fails the read instead of
        // becoming a prize of 0.
        return JsonFields::Read(item, "Id", resource.Id, e) &&
               JsonFields::Read(item, "Value", resource.Value, e);
    };
    auto readPrize = [&](const nlohmann::json& prize, std::shared_ptr<ResourcePrizeConfig>& bundle,
                         std::string& e) {
        // The slot handed in is only a shared pointer, so the bundle must exist before its
        // Resources can be filled.
        bundle = std::make_shared<ResourcePrizeConfig>();
        return JsonFields::ReadEach(prize, "Resources", "resource", bundle->Resources, e,
                                    readResource);
    };
    auto config = std::make_shared<ResourcesPrizesConfig>();
    if (!JsonFields::ReadEach(entry, "Prizes", "prize", config->Prizes, error, readPrize))
        return nullptr;
    return config;
}

}  // namespace corvane
