// See NextLifeLabel.h.
#include "app/scenes/menu/NextLifeLabel.h"

#include <string>

#include "engine/routine/RoutineScheduler.h"
#include "engine/ui/Text.h"
#include "framework/lives/Life_Manager.h"
#include "framework/localization/TextLocalization.h"

namespace app {

void NextLifeLabel::SetText(engine::Text* text) {
    _text = text;
}

void NextLifeLabel::Start() {
    Refresh();
    StartCoroutine([this] { return Follow(); });
}

engine::Task NextLifeLabel::Follow() {
    for (;;) {
        co_await engine::WaitForSecondsRealtime(1.0);
        Refresh();
    }
}

void NextLifeLabel::Refresh() {
    auto* text = _text.Get();
    if (!text) return;
    auto* lives = corvane::Life_Manager::Instance();
    if (!lives || lives->GetCurrentLife() >= corvane::Life_Manager::MaxLife) {
        corvane::TextLocalization::SetOn(text, "strLivesAreFull");
        return;
    }
    corvane::TextLocalization::SetOn(text, "strNextLifeIn", lives->ChargingText());
}

}  // namespace app
