// See CoinCounter.h.
#include "app/scenes/CoinCounter.h"

#include <string>

#include "engine/ui/Text.h"
#include "framework/services/resources/ResourcesService.h"

namespace app {

// Writes the coin balance into a text at start and again when the resources service reports a
// change under the coin key. The callback captures this component, so OnDestroy has to cancel the
// subscription.
void CoinCounter::Start() {
    if (auto* resources = corvane::ResourcesService::Instance()) {
        _sub = resources->OnUserUpdate.Subscribe(
            [this](const std::string& id, double, engine::GameObject*) {
                if (id == corvane::ResourcesService::CoinKey) Refresh();
            });
        _subscribed = true;
    }
    Refresh();
}

void CoinCounter::OnDestroy() {
    // Without a service at start there was no subscription, and _sub holds no id to give back.
    if (!_subscribed) return;
    if (auto* resources = corvane::ResourcesService::Instance())
        resources->OnUserUpdate.Unsubscribe(_sub);
}

void CoinCounter::Refresh() {
    auto* text = _text.Get();
    auto* resources = corvane::ResourcesService::Instance();
    if (!text) return;
    // Shows 0 while there is no service.
    int coins =
        resources ? resources->GetResourceValueInt(corvane::ResourcesService::CoinKey, 0) : 0;
    text->SetText(std::to_string(coins));
}

}  // namespace app
