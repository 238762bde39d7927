/*
 * Pays out a bundle by handing its entries to the resources service, which is bound at the moment
 * of collecting.
 */
#include "framework/services/resources/ResourcePrizeConfig.h"

#include "engine/log/Log.h"
#include "framework/app/inject/InjectService.h"
#include "framework/services/resources/ResourcesService.h"

namespace corvane {

// Registers the member during static initialisation, ahead of the BindFields call in Collected.
const bool ResourcePrizeConfig::Injected =
    InjectField<ResourcePrizeConfig>().Field(&ResourcePrizeConfig::_resourcesService);

void ResourcePrizeConfig::Collected(engine::GameObject* fromTransform) {
    InjectService::BindFields(this);
    if (!_resourcesService) {
        engine::Log::Error("ResourcePrizeConfig.Collected: no resources service");
        return;
    }
    // Entries sharing an identifier are applied one by one: coin 100 and coin 50 add 150 in two
    // changes.
    for (const ResourceData& entry : Resources) {
        _resourcesService->ChangeResource(entry.Id, entry.Value, fromTransform);
    }
}

const ResourceData* ResourcePrizeConfig::GetResource(std::string_view id) const {
    for (const ResourceData& entry : Resources) {
        if (entry.Id == id) return &entry;
    }
    return nullptr;
}

}  // namespace corvane
