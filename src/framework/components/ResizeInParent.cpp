// See ResizeInParent.h.
#include "framework/components/ResizeInParent.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/extensions/RectExtensions.h"

namespace corvane {

// Both transforms are looked up once, so moving the element to another parent later is not
// noticed. A missing one makes Update do nothing.
void ResizeInParent::Start() {
    _rt = GetComponent<engine::RectTransform>();
    engine::GameObject* parent = gameObject()->Parent();
    _parentRt = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
}

void ResizeInParent::Update() {
    auto* rt = _rt.Get();
    auto* parent = _parentRt.Get();
    if (!rt || !parent) return;
    const engine::Vector2 size = rt->Size(), parentSize = parent->Size();
    constexpr float Same = 1e-10f;
    // Compares squared lengths, so a difference under about 0.00001 counts as unchanged. The last
    // sizes start at (-1, -1), which makes the first Update fit an element of ordinary size.
    if ((size - _lastSize).SqrLength() < Same && (parentSize - _lastParentSize).SqrLength() < Same)
        return;
    _lastSize = size;
    _lastParentSize = parentSize;
    RectExtensions::ResizeInParent(rt, _minScale, _maxScale);
}

}  // namespace corvane
