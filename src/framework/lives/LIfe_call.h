// The heart popup's trade: 1000 gold for 5 lives, which may lift the count above full. Without
// enough gold it opens the popup that says so. One trade per popup, however fast the taps.
#pragma once

#include "engine/routine/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace corvane {

class LIfe_call : public engine::Component {
public:
    static constexpr int Price = 1000;
    static constexpr int Lives = 5;
    static constexpr float CloseDelaySeconds = 0.5f;

    // The popup about too little gold (may be empty) and the heart popup holding this button.
    void Configure(engine::Prefab goldPlzPrefab, engine::GameObject* popupHeart);

    // Wires the button on the same object, when there is one.
    void Start() override;
    void life_full();

private:
    engine::Task CloseLater();

    engine::Prefab _goldPlzPrefab;
    engine::Ref<engine::GameObject> _popupHeart;
    bool _traded = false;
};

}  // namespace corvane
