// A reward button: grants a bundle of resources for a rewarded video (Reward) or at once
// (Free), flying from the button, and then stays disabled until the scene is loaded again.
// With no video to show, or a video that fails, the fail actions run and nothing is granted.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/menus/settings/ButtonPurchaseResourcesType.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace corvane {

class AdsService;
class ResourcePrizeConfig;

class ButtonPurchaseResources : public engine::Component {
public:
    void Configure(std::string purchaseName, std::shared_ptr<ResourcePrizeConfig> prize,
                   ButtonPurchaseResourcesType type, engine::Text* priceText = nullptr);
    void AddFailAction(std::function<void()> action) {
        _failPurchaseEvent.push_back(std::move(action));
    }

    void Start() override;
    void OnClick();

private:
    void OnBuyComplete();
    void OnFail();

    std::string _purchaseName;
    std::shared_ptr<ResourcePrizeConfig> resourcePrizeConfig;
    ButtonPurchaseResourcesType _type = ButtonPurchaseResourcesType::Reward;
    engine::Ref<engine::Text> _priceText;
    std::vector<std::function<void()>> _failPurchaseEvent;
    AdsService* _adsService = nullptr;
    engine::Ref<engine::Button> _btn;
    static const bool Injected;
};

}  // namespace corvane
