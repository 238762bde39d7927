// The row of hint buttons: one copy of the button template per configured hint, in order,
// under its own object.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/hints/ButtonHint.h"
#include "framework/hints/HintSO.h"

namespace corvane {

class Game;

class HintsView : public engine::Component {
public:
    // Design: the button template; it must hold a ButtonHint.
    void SetButtonPrefab(engine::Prefab prefab) { buttonHintPrefab = std::move(prefab); }

    void Init(Game* game, const std::vector<std::shared_ptr<HintSO>>& hints);
    const std::vector<engine::Ref<ButtonHint>>& Buttons() const { return _buttons; }

    void Start() override;

private:
    engine::Prefab buttonHintPrefab;
    Game* _game = nullptr;
    std::vector<engine::Ref<ButtonHint>> _buttons;
};

}  // namespace corvane
