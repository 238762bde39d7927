// See ButtonPurchaseResources.h.
#include "framework/menus/settings/ButtonPurchaseResources.h"

#include <cmath>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ads/AdsService.h"
#include "framework/app/inject/InjectService.h"
#include "framework/services/resources/ResourcePrizeConfig.h"

namespace corvane {

namespace {

// A whole amount without decimals ("+50"), any other as the shortest text that reads back.
std::string AmountText(double value) {
    // The finite test comes first and the 1e15 bound keeps the cast within long long: 50.0 gives
    // "50", while 1.5 fails the floor test and goes through the stream as "1.5".
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return std::to_string(static_cast<long long>(value));
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

// Runs during static initialization, before a component can call BindFields, and names _adsService
// as the field to fill.
const bool ButtonPurchaseResources::Injected =
    InjectField<ButtonPurchaseResources>().Field(&ButtonPurchaseResources::_adsService);

void ButtonPurchaseResources::Configure(std::string purchaseName,
                                        std::shared_ptr<ResourcePrizeConfig> prize,
                                        ButtonPurchaseResourcesType type, engine::Text* priceText) {
    _purchaseName = std::move(purchaseName);
    resourcePrizeConfig = std::move(prize);
    _type = type;
    _priceText = priceText;
}

void ButtonPurchaseResources::Start() {
    InjectService::BindFields(this);
    _btn = GetComponent<engine::Button>();
    if (auto* button = _btn.Get()) {
        // The handler holds a Ref, not a bare this, so a click that arrives after the component is
        // destroyed finds self false and does nothing.
        engine::Ref<ButtonPurchaseResources> self = this;
        button->OnClick.Subscribe([self] {
            if (self) self->OnClick();
        });
    }
    auto* price = _priceText.Get();
    // Only the first resource is announced, so a bundle starting with 50 reads "+50"; a Free
    // button keeps whatever text it was designed with.
    if (_type == ButtonPurchaseResourcesType::Reward && price && resourcePrizeConfig &&
        !resourcePrizeConfig->Resources.empty()) {
        price->SetText("+" + AmountText(resourcePrizeConfig->Resources.front().Value));
    }
}

void ButtonPurchaseResources::OnClick() {
    // Guards direct calls too, so a button already disabled by OnBuyComplete cannot grant twice;
    // with no Button beside it the check is passed over.
    if (_btn && !_btn->Interactable()) return;
    if (_type == ButtonPurchaseResourcesType::Free) {
        OnBuyComplete();
        return;
    }
    // A second chance to bind, for a service that was not available when Start ran.
    if (!_adsService) InjectService::BindFields(this);
    AdsService* ads = _adsService;
    if (!ads || !ads->IsRewardAvailable()) {
        OnFail();
        return;
    }
    // The video reports back later, when the scene may have changed, so both callbacks check that
    // the component is still alive.
    engine::Ref<ButtonPurchaseResources> self = this;
    ads->ShowReward(
        [self] {
            if (self) self->OnBuyComplete();
        },
        [self] {
            if (self) self->OnFail();
        });
}

void ButtonPurchaseResources::OnBuyComplete() {
    engine::Log::Info("ButtonPurchaseResources.OnBuyComplete: " + _purchaseName);
    // Granting comes before disabling; without a prize the button is still logged and disabled.
    if (resourcePrizeConfig) resourcePrizeConfig->Collected(gameObject());
    if (auto* button = _btn.Get()) button->SetInteractable(false);
}

// Leaves the button interactable, so the player can try again; empty actions are skipped.
void ButtonPurchaseResources::OnFail() {
    for (auto& action : _failPurchaseEvent)
        if (action) action();
}

}  // namespace corvane
