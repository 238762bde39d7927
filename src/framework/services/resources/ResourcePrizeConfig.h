// A bundle of resources granted together (a prize of the wheel, a reward).
#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "framework/config/ConfigAsset.h"
#include "framework/services/resources/ResourceData.h"

namespace corvane {

class ResourcesService;

class ResourcePrizeConfig : public ConfigAsset {
public:
    std::vector<ResourceData> Resources;

    // Grants every entry in order through the injected resources service (each one saves and
    // raises both events).
    void Collected(engine::GameObject* fromTransform = nullptr);
    // The first entry with this identifier, or null.
    const ResourceData* GetResource(std::string_view id) const;

private:
    ResourcesService* _resourcesService = nullptr;
    static const bool Injected;
};

}  // namespace corvane
