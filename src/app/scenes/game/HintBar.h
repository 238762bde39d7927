// The hint bar of the game scene: a row of hint buttons below the tray, one per hint of the
// game configuration, bound to the level once the game view has built it. It also tells the
// player what a hint could not do (no video, no winning move left).
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/hints/HintsView.h"

namespace engine {
class RectTransform;
}
namespace tripletile {
class TripleTileGameView;
}

namespace app {

class HintBar : public engine::Component {
public:
    // Builds the bar inside `parent` (the safe area's game view), bound to `view`; the coin
    // popup opens under `popupParent`.
    static HintBar* Build(engine::RectTransform* parent, tripletile::TripleTileGameView* view,
                          const std::vector<std::shared_ptr<corvane::HintSO>>& hints,
                          engine::RectTransform* popupParent);

    corvane::HintsView* View() const { return _hints.Get(); }

    void OnDestroy() override;

private:
    void Bind();
    void Unbind();

    engine::Ref<tripletile::TripleTileGameView> _view;
    engine::Ref<corvane::HintsView> _hints;
    std::vector<std::shared_ptr<corvane::HintSO>> _hintList;
    engine::SubscriptionId _initSub = 0, _noWinSub = 0, _stateSub = 0;
    bool _bound = false;
};

}  // namespace app
