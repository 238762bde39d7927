// See ProgressPieceView.h.
#include "framework/menus/progress/ProgressPieceView.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UIImage.h"

namespace corvane {
namespace {

// One step towards the target, landing on it when closer than a step.
float StepTowards(float current, float target, float step) {
    // From 10 towards 0 with step 3 this gives 7; from 10 towards 12 with step 5 it gives 12.
    // Without the landing test the value would swing around its target and never settle.
    float gap = target - current;
    if (std::fabs(gap) <= step) return target;
    return current + (gap > 0 ? step : -step);
}

}  // namespace

void ProgressPieceView::Configure(engine::RectMask* rectMask, engine::UIImage* image,
                                  float changeSpeed) {
    _rectMask = rectMask;
    _image = image;
    _changeSpeed = changeSpeed;
}

void ProgressPieceView::Awake() {
    // Fills in only what Configure has not supplied.
    if (!_rectMask) _rectMask = GetComponent<engine::RectMask>();
    if (!_image) _image = GetComponentInChildren<engine::UIImage>(true);
}

void ProgressPieceView::Init(const engine::Color& color, int value, int x, int sum,
                             engine::Vector2 size) {
    gameObject()->SetActive(true);
    float width = size.x;
    if (sum > 0) {
        // Insets are measured from each side. With width 200, sum 10, x 3 and value 2, left is 60
        // and right is 200 - 100 = 100, which leaves 40 visible, 2/10 of the width.
        _needLeft = float(x) / float(sum) * width;
        _needRight = width - float(value + x) / float(sum) * width;
    } else {
        _needLeft = 0.0f;  // nothing to show a share of
        // A right inset as wide as the bar leaves nothing visible.
        _needRight = width;
    }
    if (auto* image = _image.Get()) image->SetColor(color);
    // Later calls change only the targets, and Update moves the edges to them.
    if (!_isInit) {
        _isInit = true;
        _currenLeft = _needLeft;
        _currentRight = _needRight;
        Apply();
    }
}

void ProgressPieceView::Update() {
    if (!_isInit) return;
    // Exact comparison works here because StepTowards returns the target itself on arrival.
    if (_currenLeft == _needLeft && _currentRight == _needRight) return;  // still: no work
    // The speed is in width units per second: 100 with a frame of 0.02 s moves an edge by 2.
    float step = _changeSpeed * engine::Time::DeltaTime();
    // Each edge moves on its own, so the one with less way to go arrives first and the slice's
    // width can change on the way.
    _currenLeft = StepTowards(_currenLeft, _needLeft, step);
    _currentRight = StepTowards(_currentRight, _needRight, step);
    Apply();
}

void ProgressPieceView::Apply() {
    auto* mask = _rectMask.Get();
    if (!mask) return;
    // Reads the current insets first so that top and bottom stay as they are.
    engine::Insets insets = mask->GetInsets();
    insets.left = _currenLeft;
    insets.right = _currentRight;
    mask->SetInsets(insets);
}

}  // namespace corvane
