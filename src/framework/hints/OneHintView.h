// A hint button placed by hand with its hint preset: bound to the level by the scene.
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "framework/hints/HintSO.h"

namespace corvane {

class Game;

class OneHintView : public engine::Component {
public:
    void SetHint(std::shared_ptr<const HintSO> hintSo) { _hintSo = std::move(hintSo); }
    // Binds the ButtonHint of the same object.
    void Init(Game* game);

private:
    std::shared_ptr<const HintSO> _hintSo;
};

}  // namespace corvane
