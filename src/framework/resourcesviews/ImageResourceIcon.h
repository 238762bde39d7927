// An image that shows a player resource's icon (from the resources configuration), keeping the
// picture's aspect.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace corvane {

class ResourcesService;

class ImageResourceIcon : public engine::Component {
public:
    void Init(std::string id);
    void RefreshView();
    const std::string& ResourceId() const { return _resourceId; }

    void Start() override { RefreshView(); }

private:
    std::string _resourceId;
    ResourcesService* _resourcesService = nullptr;
    static const bool Injected;
};

}  // namespace corvane
