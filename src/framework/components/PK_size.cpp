// See PK_size.h.
#include "framework/components/PK_size.h"

#include <algorithm>
#include <cstdio>

#include "engine/log/Log.h"
#include "engine/render/Repaint.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace corvane {

void PK_size::SetTarget(engine::RectTransform* target) {
    pk_ob_1 = target;
}

// Either early return leaves _ready false, so OnEnable will not start a pulse without a canvas or
// target.
void PK_size::Start() {
    _started = true;
    m_canvas = GetComponentInParent<engine::Canvas>();
    if (!m_canvas) {
        engine::Log::Error("Canvas를 찾을 수 없습니다.");
        return;
    }
    if (!pk_ob_1) {
        engine::Log::Error("pk_ob_1이 null입니다. Inspector에서 할당했는지 확인하세요.");
        return;
    }
    // Read once, before the first pulse. Reading it again later could catch the element half grown
    // and make that its new rest size.
    _restScale = pk_ob_1->LocalScale();
    char text[64];
    std::snprintf(text, sizeof text, "Original scale: (%.2f, %.2f)", _restScale.x, _restScale.y);
    engine::Log::Info(text);
    // Set only after the rest scale is known. An OnEnable that comes before Start returns early,
    // so the first activation starts one pulse, not two.
    _ready = true;
    StartCoroutine([this] { return Pulse(); });
}

// Deactivating ends the routine; coming back starts the pulse again from the rest scale.
void PK_size::OnEnable() {
    if (!_ready) return;
    if (auto* target = pk_ob_1.Get()) target->SetLocalScale(_restScale);
    StartCoroutine([this] { return Pulse(); });
}

// With a rest scale of 1 the target goes from 1 to 1.8 and back to 1, two seconds a round. Both
// ends derive from _restScale, so rounding errors do not build up.
engine::Task PK_size::Pulse() {
    for (;;) {
        co_await ScaleTo(_restScale * ScaleFactor, HalfSeconds);
        co_await ScaleTo(_restScale, HalfSeconds);
    }
}

engine::Task PK_size::ScaleTo(engine::Vector2 target, float duration) {
    auto* rt = pk_ob_1.Get();
    if (!rt) co_return;
    // Starts from the current scale, so each half continues where the previous one stopped.
    engine::Vector2 start = rt->LocalScale();
    // A hair short of the end counts as the end: sixty sixtieths add up to just under one.
    constexpr float Slack = 1e-4f;
    for (float elapsed = 0; elapsed < duration - Slack; elapsed += engine::Time::DeltaTime()) {
        // At 60 frames a second with a duration of 1, frame 30 gives t = 0.5, and growing from 1
        // to 1.8 the scale is then 1.4.
        float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        rt->SetLocalScale(start + (target - start) * t);
        engine::Repaint::Request();
        co_await engine::NextFrame();
        // The target may have been destroyed while the routine was suspended, so the pointer is
        // fetched again after each frame.
        rt = pk_ob_1.Get();
        if (!rt) co_return;
    }
    // The loop ends before t reaches 1, so the exact end value is set here.
    rt->SetLocalScale(target);
    engine::Repaint::Request();
}

}  // namespace corvane
