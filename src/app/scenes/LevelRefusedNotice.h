// When the level cannot be played (its layout was refused at load, the view is Wrong): a short
// message on the game screen, then back to the menu scene after a moment or at a tap.
#pragma once

#include "engine/events/Event.h"
#include "engine/routine/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace corvane {
class GameView;
}

namespace app {

class LevelRefusedNotice : public engine::Component {
public:
    static constexpr double ShowSeconds = 2.5;
    static constexpr int MenuSceneIndex = 2;

    // The view to follow and the rectangle the message covers.
    void Configure(corvane::GameView* view, engine::RectTransform* area);
    bool IsShown() const { return _shown; }

    void Start() override;
    void OnDestroy() override;

private:
    void Show();
    void BackToMenu();
    engine::Task ReturnLater();

    engine::Ref<corvane::GameView> _view;
    engine::Ref<engine::RectTransform> _area;
    engine::SubscriptionId _sub = 0;
    bool _shown = false;
    bool _leaving = false;
};

}  // namespace app
