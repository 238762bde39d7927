// See LayoutRotate.h.
#include "framework/components/LayoutRotate.h"

#include "engine/random/Random.h"
#include "engine/render/Repaint.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace corvane {

// Only direct children are turned, and those without a RectTransform are skipped. The repaint is
// requested once, after the loop.
void LayoutRotate::Reset() {
    for (engine::GameObject* child : gameObject()->Children())
        if (auto* rt = child->GetComponent<engine::RectTransform>()) rt->SetLocalRotation(0);
    engine::Repaint::Request();
}

void LayoutRotate::RandomRotate() {
    for (engine::GameObject* child : gameObject()->Children()) {
        // Drawn before the component check, so a child without a RectTransform still uses up one
        // draw. Moving it inside the check would change the angles that later siblings get from
        // the same random sequence.
        const float angle = engine::Random::Range(_minAngle, _maxAngle);
        if (auto* rt = child->GetComponent<engine::RectTransform>()) rt->SetLocalRotation(angle);
    }
    engine::Repaint::Request();
}

}  // namespace corvane
