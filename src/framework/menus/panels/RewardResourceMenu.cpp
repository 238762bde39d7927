// See RewardResourceMenu.h.
#include "framework/menus/panels/RewardResourceMenu.h"

#include <memory>

#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/app/Updater.h"
#include "framework/app/inject/InjectService.h"
#include "framework/menus/MenusService.h"
#include "framework/menus/texts/NumberText.h"
#include "framework/services/resources/ResourcesService.h"
#include "framework/services/sound/PrefabSound.h"

namespace corvane {

// Shows one resource amount for a fixed time, credits it unless told only to show it, then runs
// the caller's callback. ShowReward packs its arguments into a table and SetData reads them back
// under the same keys, then takes one of two paths that both draw through ShowAmount. The panel is
// closed by calls delayed in the Updater. These are bound to this object, so CancelScheduled has
// to remove them before a new showing and before destruction.
const bool RewardResourceMenu::Injected =
    InjectField<RewardResourceMenu>().Field(&RewardResourceMenu::_resourcesService);

void RewardResourceMenu::Configure(engine::UIImage* iconImage, engine::Text* countText) {
    _iconImage = iconImage;
    _countText = countText;
}

void RewardResourceMenu::ShowReward(const ResourceData& resource, bool showOnly,
                                    std::function<void()> callbackEnd) {
    auto data = std::make_shared<engine::DataTable>();
    data->Set("resource", resource);
    data->Set("showRewardUI", showOnly);
    // An empty callback is left out of the table, so SetData finds no key and ShowEnd has nothing
    // to run.
    if (callbackEnd) data->Set("callbackEnd", std::move(callbackEnd));
    MenusService::Show<RewardResourceMenu>(data);
}

void RewardResourceMenu::SetData(const MenuDataPtr& data) {
    // A new showing owns the panel: the earlier one's end (and its callback) is dropped.
    CancelScheduled();
    _callbackEnd = nullptr;
    const ResourceData* resource = data ? data->TryGet<ResourceData>("resource") : nullptr;
    // The earlier showing is already cancelled at this point, so the panel is just hidden and no
    // end is scheduled.
    if (!resource) {
        engine::Log::Error("Fail show RewardResourceMenu: not find key 'resource'");
        Hide();
        return;
    }
    if (const auto* callback = data->TryGet<std::function<void()>>("callbackEnd"))
        _callbackEnd = *callback;
    // A missing key counts as false, which means the resource is credited.
    if (data->Get<bool>("showRewardUI", false)) {
        ShowRewardUI(*resource);
    } else {
        ShowResource(*resource);
    }
    // Scheduled for both paths, since ShowEnd is the only place that runs the callback.
    if (Updater* updater = Updater::Instance())
        updater->AddDelayedCall(ShowSeconds,
                                DelayedAction::Bind<&RewardResourceMenu::ShowEnd>(this));
}

void RewardResourceMenu::ShowRewardUI(const ResourceData& resource) {
    ShowAmount(resource);
    Show();
    // Has its own timer so that a direct call, which does not pass through SetData, closes the
    // panel too.
    if (Updater* updater = Updater::Instance())
        updater->AddDelayedCall(ShowSeconds,
                                DelayedAction::Bind<&RewardResourceMenu::HideRewardUI>(this));
}

void RewardResourceMenu::ShowResource(const ResourceData& resource) {
    // Has to run before the credit: ShowAmount binds the service that the next line tests, and an
    // unbound service would skip the credit.
    ShowAmount(resource);
    if (_resourcesService) _resourcesService->ChangeResource(resource.Id, resource.Value, nullptr);
    Show();
}

void RewardResourceMenu::ShowAmount(const ResourceData& resource) {
    InjectService::BindFields(this);
    if (auto* icon = _iconImage.Get(); icon && _resourcesService) {
        std::string path = _resourcesService->GetResourceSprite(resource.Id);
        // With an empty path the icon keeps the sprite it had.
        if (!path.empty()) icon->SetSprite(engine::Resources::Load<engine::Sprite>(path));
    }
    std::string amount = "+" + ShortestNumber(resource.Value);
    if (auto* text = _countText.Get()) text->SetText(amount);
    // Comes after the new text is set, because centring the pair depends on the amount's width.
    if (auto* layout = _amountLayout.Get()) layout->Refresh();
}

void RewardResourceMenu::HideRewardUI() {
    Hide();
}

void RewardResourceMenu::ShowEnd() {
    Hide();
    // Taken first: the callback may show the panel again with a new one.
    auto callback = std::move(_callbackEnd);
    // A moved-from std::function may still hold something, so it is emptied explicitly, and before
    // the call, so that a callback set by a new showing is not wiped.
    _callbackEnd = nullptr;
    if (callback) callback();
}

void RewardResourceMenu::ShowStart() {
    if (auto* sound = GetComponent<PrefabSound>()) sound->PlaySound();
}

void RewardResourceMenu::OnDestroy() {
    CancelScheduled();
    BaseMenu::OnDestroy();
}

void RewardResourceMenu::CancelScheduled() {
    Updater* updater = Updater::Instance();
    if (!updater) return;
    // Binds the same method and object as when scheduling, which identifies the call to remove.
    updater->RemoveDelayedCall(DelayedAction::Bind<&RewardResourceMenu::ShowEnd>(this));
    updater->RemoveDelayedCall(DelayedAction::Bind<&RewardResourceMenu::HideRewardUI>(this));
}

}  // namespace corvane
