// See NextLifeLabel.h.
#include "app/scenes/menu/NextLifeLabel.h"

#include <string>

#include "engine/ui/Text.h"
#include "framework/lives/Life_Manager.h"
#include "framework/localization/TextLocalization.h"

namespace app {

// Keeps a label showing the time to the next life: Start subscribes to the lives manager and fills
// the text once, then each countdown event refreshes it.
void NextLifeLabel::SetText(engine::Text* text) {
    _text = text;
}

void NextLifeLabel::Start() {
    if (auto* lives = corvane::Life_Manager::Instance()) {
        _lives = lives;
        _sub = lives->OnChargingShown.Subscribe([this] { Refresh(); });
    }
    Refresh();
}

void NextLifeLabel::OnDestroy() {
    // The subscription captures `this`, so it must end before the component does.
    if (auto* lives = _lives.Get()) lives->OnChargingShown.Unsubscribe(_sub);
}

void NextLifeLabel::Refresh() {
    auto* text = _text.Get();
    if (!text) return;
    auto* lives = corvane::Life_Manager::Instance();
    // Without a manager the label also says that lives are full.
    if (!lives || lives->GetCurrentLife() >= corvane::Life_Manager::MaxLife) {
        corvane::TextLocalization::SetOn(text, "strLivesAreFull");
        return;
    }
    corvane::TextLocalization::SetOn(text, "strNextLifeIn", lives->ChargingText());
}

}  // namespace app
