// A segmented progress bar: one piece per value, each tinted with its colour and covering its
// share of the bar's width. Pieces are made once from the template and reused by later
// refreshes; pieces beyond the current number of values are left as they are.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class RectTransform;
}

namespace corvane {

class ProgressPieceView;

class ProgressView : public engine::Component {
public:
    // Design: the piece template (must add a ProgressPieceView), the rectangle pieces fill
    // (default: this object's), and what the first frame shows when `initOnStart`.
    void Configure(engine::Prefab piecePrefab, engine::RectTransform* piecesParent,
                   std::vector<engine::Color> colors, std::vector<int> values, bool initOnStart);

    // Colours pair with values by index; a missing colour is white.
    void Refresh(const std::vector<engine::Color>& colors, const std::vector<int>& values);
    const std::vector<engine::Ref<ProgressPieceView>>& Pieces() const { return _piecesViews; }

    void Start() override;

private:
    engine::Prefab _piecePrefab;
    engine::Ref<engine::RectTransform> _piecesParent;
    std::vector<engine::Color> _colors;
    std::vector<int> _values;
    bool _initOnStart = false;
    std::vector<engine::Ref<ProgressPieceView>> _piecesViews;
};

}  // namespace corvane
