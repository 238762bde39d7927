// See RewardResource.h.
#include "framework/gameview/RewardResource.h"

#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/app/inject/InjectService.h"
#include "framework/services/resources/ResourcePrizeConfig.h"
#include "framework/services/resources/ResourcesService.h"

namespace corvane {

// Fills an icon and a text once, in Start, from one entry of the configured bundle, so Configure
// has to run first. The amount comes from the bundle and the icon path from the resources service;
// without the service the amount is still written.
const bool RewardResource::Injected =
    InjectField<RewardResource>().Field(&RewardResource::_resourcesService);

void RewardResource::Configure(std::shared_ptr<const ResourcePrizeConfig> config,
                               std::string resourceId, engine::UIImage* iconImage,
                               engine::Text* valueText) {
    _config = std::move(config);
    _resourceId = std::move(resourceId);
    _iconImage = iconImage;
    _valueText = valueText;
}

void RewardResource::Start() {
    InjectService::BindFields(this);
    const ResourceData* entry = _config ? _config->GetResource(_resourceId) : nullptr;
    // A missing config and an unknown id both end here, leaving the widgets as they were designed.
    if (!entry) {
        engine::Log::Error("RewardResource: Not find RewardResourcesConfig for id = " +
                           _resourceId);
        return;
    }
    if (auto* icon = _iconImage.Get(); icon && _resourcesService) {
        std::string path = _resourcesService->GetResourceSprite(_resourceId);
        // An empty path keeps the sprite already on the image.
        if (!path.empty()) icon->SetSprite(engine::Resources::Load<engine::Sprite>(path));
    }
    // The cast drops any fraction, so an amount of 2.9 would read "2".
    if (auto* text = _valueText.Get())
        text->SetText(std::to_string(static_cast<long long>(entry->Value)));
}

}  // namespace corvane
