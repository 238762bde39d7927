// See GoldUpdate.h.
#include "framework/gold/GoldUpdate.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "framework/gold/GoldCoin.h"

namespace corvane {

// Shows the coin balance in one label, fed by GoldCoin's static event while enabled and by one
// direct read in Start. The _subscribed flag keeps a repeated enable from adding a second
// callback.
void GoldUpdate::OnEnable() {
    if (_subscribed) return;
    _sub = GoldCoin::OnGoldChanged.Subscribe([this](int value) { UpdateLabel(value); });
    _subscribed = true;
}

void GoldUpdate::OnDisable() {
    if (!_subscribed) return;
    // The event outlives this component and the callback holds a raw this, so it must not stay
    // subscribed.
    GoldCoin::OnGoldChanged.Unsubscribe(_sub);
    _subscribed = false;
}

void GoldUpdate::Start() {
    // An event raised before this component subscribed is lost, so the balance is fetched once.
    // Without a gold manager the label keeps its text until the next event.
    if (GoldCoin* gold = GoldCoin::Instance()) UpdateLabel(gold->GetCurrentGold());
}

void GoldUpdate::UpdateLabel(int value) {
    engine::Text* label = _labelValue.Get();
    if (!label) {
        engine::Log::Error("GoldUpdate: labelValue is not assigned.");
        return;
    }
    label->SetText(std::to_string(value));
    engine::Log::Info("GoldUpdate: " + label->GetText());
}

}  // namespace corvane
