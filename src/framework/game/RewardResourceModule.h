// Counts what a level earns of one player resource and credits each amount to the player at
// once when a resources service is set.
#pragma once

#include <string>

#include "framework/game/IGameModule.h"
#include "framework/game/IResourceChanger.h"

namespace corvane {

class RewardResourceModule : public IGameModule {
public:
    RewardResourceModule(std::string id, int value) : _id(std::move(id)), _value(value) {}

    const std::string& Id() const { return _id; }
    int Value() const { return _value; }

    // The service must outlive the module (services live for the whole run); null detaches.
    void SetResourcesService(IResourceChanger* resourcesService) {
        _resourcesService = resourcesService;
    }
    void IncResource(int value, const void* fromTransform);

    void Stop() override {}
    void Pause() override {}
    void Resume() override {}
    void Destroy() override {}

private:
    std::string _id;
    int _value = 0;
    IResourceChanger* _resourcesService = nullptr;
};

}  // namespace corvane
