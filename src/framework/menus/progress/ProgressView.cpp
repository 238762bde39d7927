// See ProgressView.h.
#include "framework/menus/progress/ProgressView.h"

#include <numeric>
#include <string>

#include "engine/ui/RectTransform.h"
#include "framework/menus/progress/ProgressPieceView.h"

namespace corvane {

// Lays out a list of values as slices side by side on one bar. Configure only stores its
// arguments, and Start draws them if asked. Refresh can be called again with other lists, which it
// does not store. It hands each piece its value, the sum of the values before it and the total,
// and the piece works out its own slice and movement.
void ProgressView::Configure(engine::Prefab piecePrefab, engine::RectTransform* piecesParent,
                             std::vector<engine::Color> colors, std::vector<int> values,
                             bool initOnStart) {
    _piecePrefab = std::move(piecePrefab);
    _piecesParent = piecesParent;
    _colors = std::move(colors);
    _values = std::move(values);
    _initOnStart = initOnStart;
}

void ProgressView::Start() {
    if (_initOnStart) Refresh(_colors, _values);
}

void ProgressView::Refresh(const std::vector<engine::Color>& colors,
                           const std::vector<int>& values) {
    engine::RectTransform* parent = _piecesParent.Get();
    if (!parent) parent = GetComponent<engine::RectTransform>();
    if (!parent || !_piecePrefab) return;
    // The total is needed before the first piece, since each share is a fraction of it.
    int sum = std::accumulate(values.begin(), values.end(), 0);
    engine::Vector2 size = parent->Size();
    // Running start of the next slice: values 2, 3, 5 start at 0, 2, 5 out of 10.
    int x = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // A piece that has been destroyed is made again at its old index, so pieces and values
        // stay paired.
        if (i >= _piecesViews.size() || !_piecesViews[i]) {
            auto* object = engine::GameObject::Instantiate(_piecePrefab, parent->gameObject(),
                                                           "Piece" + std::to_string(i));
            engine::Ref<ProgressPieceView> piece = object->GetComponent<ProgressPieceView>();
            if (i < _piecesViews.size()) {
                _piecesViews[i] = piece;
            } else {
                _piecesViews.push_back(piece);
            }
        }
        if (auto* piece = _piecesViews[i].Get()) {
            engine::Color color = i < colors.size() ? colors[i] : engine::Color::White();
            piece->Init(color, values[i], x, sum, size);
        }
        // Advances even when there is no piece to draw, so the following slices keep their places.
        x += values[i];
    }
}

}  // namespace corvane
