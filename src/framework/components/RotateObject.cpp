// See RotateObject.h.
#include "framework/components/RotateObject.h"

#include <cmath>

#include "engine/render/Repaint.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace corvane {

void RotateObject::Update() {
    auto* rt = GetComponent<engine::RectTransform>();
    if (!rt || _rotateSpeed == 0.0f) return;
    // Kept within one turn so a long session does not lose float precision.
    rt->SetLocalRotation(
        std::fmod(rt->LocalRotation() + _rotateSpeed * engine::Time::DeltaTime(), 360.0f));
    engine::Repaint::Request();
}

}  // namespace corvane
