// A widget that shows one entry of a resource bundle: its icon and its amount.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
class UIImage;
}  // namespace engine

namespace corvane {

class ResourcePrizeConfig;
class ResourcesService;

class RewardResource : public engine::Component {
public:
    void Configure(std::shared_ptr<const ResourcePrizeConfig> config, std::string resourceId,
                   engine::UIImage* iconImage, engine::Text* valueText);
    void Start() override;

private:
    std::shared_ptr<const ResourcePrizeConfig> _config;
    std::string _resourceId;
    engine::Ref<engine::UIImage> _iconImage;
    engine::Ref<engine::Text> _valueText;
    ResourcesService* _resourcesService = nullptr;
    static const bool Injected;
};

}  // namespace corvane
