// The prize wheel's menu: builds the wheel from the configured prizes when shown and takes no
// taps while the wheel turns.
#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Ref.h"
#include "framework/menus/BaseMenu.h"

namespace engine {
class CanvasGroup;
}

namespace corvane {
class AppService;
}

namespace tripletile {

class Spin;

class SpinMenu : public corvane::BaseMenu {
public:
    void Configure(engine::CanvasGroup* canvasGroup, Spin* spin);

    void Awake() override;
    void OnDestroy() override;
    void ShowStart() override;

private:
    void SetInteractable(bool interactable);

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<Spin> _spin;
    corvane::AppService* _appService = nullptr;
    engine::SubscriptionId _startId = 0, _endId = 0;
    static const bool Injected;
};

}  // namespace tripletile
