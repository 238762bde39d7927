// What the player did in the level being played, for the win panel's stars: a star for the win,
// one for winning without a hint, one for winning without a continue. It lives on the game
// view, so it starts fresh with every level.
#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"

namespace app {

class LevelRecord : public engine::Component {
public:
    static constexpr int MaxStars = 3;

    int HintsUsed() const { return _hints; }
    bool Continued() const { return _continued; }
    int Stars() const { return MaxStars - (_hints > 0 ? 1 : 0) - (_continued ? 1 : 0); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    int _hints = 0;
    bool _continued = false;
    engine::SubscriptionId _hintSub = 0;
};

}  // namespace app
