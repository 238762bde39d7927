// See SpinMenu.h.
#include "tilegame/spin/SpinMenu.h"

#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/app/inject/InjectService.h"
#include "framework/config/GameConfig.h"
#include "framework/services/AppService.h"
#include "framework/services/resources/ResourcesPrizesConfig.h"
#include "tilegame/spin/Spin.h"

namespace tripletile {

// Connects the wheel to its menu. Awake ties the canvas group to the wheel's start and end events,
// and ShowStart fetches the prize config and hands it to the wheel.
const bool SpinMenu::Injected = corvane::InjectField<SpinMenu>().Field(&SpinMenu::_appService);

void SpinMenu::Configure(engine::CanvasGroup* canvasGroup, Spin* spin) {
    _canvasGroup = canvasGroup;
    _spin = spin;
}

void SpinMenu::Awake() {
    BaseMenu::Awake();
    // The wheel must be configured before Awake, the only place that subscribes. Both handlers
    // capture this, so their ids are kept for OnDestroy to remove them.
    if (Spin* spin = _spin.Get()) {
        _startId = spin->OnStart.Subscribe([this] { SetInteractable(false); });
        _endId = spin->OnEnd.Subscribe([this] { SetInteractable(true); });
    }
}

void SpinMenu::OnDestroy() {
    // The wheel may be destroyed before the menu; then there is nothing left to unsubscribe from.
    if (Spin* spin = _spin.Get()) {
        spin->OnStart.Unsubscribe(_startId);
        spin->OnEnd.Unsubscribe(_endId);
    }
    BaseMenu::OnDestroy();
}

void SpinMenu::SetInteractable(bool interactable) {
    if (auto* group = _canvasGroup.Get()) group->SetInteractable(interactable);
}

void SpinMenu::ShowStart() {
    corvane::InjectService::BindFields(this);
    std::shared_ptr<corvane::ResourcesPrizesConfig> config;
    if (_appService && _appService->GetGameConfig())
        config = _appService->GetGameConfig()->GetCustomConfig<corvane::ResourcesPrizesConfig>();
    Spin* spin = _spin.Get();
    if (!config || !spin) {
        engine::Log::Error(
            "resourcesPrizesConfig is null or prizes is null. Check ResourcesPrizesConfig "
            "scriptable object");
        return;
    }
    spin->Init(config->Prizes);
    // Set from the wheel's state, not simply to true: Init leaves a running spin alone, and taps
    // must stay blocked until its OnEnd.
    SetInteractable(!spin->IsRun());
}

}  // namespace tripletile
