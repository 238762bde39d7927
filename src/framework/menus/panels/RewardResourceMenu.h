// The reward panel: "+amount" with the resource's icon for 1.8 seconds, then closed and the end
// callback run. Shown with {"resource": ResourceData, "showRewardUI": bool, "callbackEnd":
// std::function<void()>}; without "showRewardUI" (or false) it also credits the resource.
#pragma once

#include <functional>

#include "engine/scene/Ref.h"
#include "framework/menus/BaseMenu.h"
#include "framework/menus/texts/TextWithIcon.h"
#include "framework/services/resources/ResourceData.h"

namespace engine {
class Text;
class UIImage;
}  // namespace engine

namespace corvane {

class ResourcesService;

class RewardResourceMenu : public BaseMenu {
public:
    static constexpr float ShowSeconds = 1.8f;

    // Design.
    void Configure(engine::UIImage* iconImage, engine::Text* countText);
    // Optional: the pair of icon and amount, centred again whenever the amount changes.
    void SetAmountLayout(TextWithIcon* layout) { _amountLayout = layout; }

    // Shows `data` (or the keys above through MenusService::Show<RewardResourceMenu>).
    static void ShowReward(const ResourceData& resource, bool showOnly,
                           std::function<void()> callbackEnd = {});

    void SetData(const MenuDataPtr& data) override;
    // Shows the amount without crediting it.
    void ShowRewardUI(const ResourceData& resource);
    void ShowResource(const ResourceData& resource);
    void HideRewardUI();
    void ShowEnd();

    // Rings the panel's sound (a PrefabSound on the same object), if it has one.
    void ShowStart() override;
    void OnDestroy() override;

private:
    void ShowAmount(const ResourceData& resource);
    void CancelScheduled();

    engine::Ref<engine::UIImage> _iconImage;
    engine::Ref<engine::Text> _countText;
    engine::Ref<TextWithIcon> _amountLayout;
    ResourcesService* _resourcesService = nullptr;
    std::function<void()> _callbackEnd;
    static const bool Injected;
};

}  // namespace corvane
