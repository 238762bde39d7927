// See FlyAnimationBezier.h.
#include "framework/resourcesviews/fly/FlyAnimationBezier.h"

#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace corvane {

void FlyAnimationBezier::Fly(int index, engine::RectTransform* tr, engine::Vector2 fromPos,
                             engine::Vector2 toPos, Landed landed) {
    // With no icon to move, the landing is reported at once so that a waiting counter still gets
    // its share.
    if (!tr) {
        if (landed) landed();
        return;
    }
    tr->SetWorldPosition(fromPos);
    tr->SetLocalScale(_settings.fromScale);
    // Hidden until its turn: with a 0.1 s gap, the icon at index 3 appears after about 0.3 s. The
    // coroutine runs on this component, not on the inactive icon.
    tr->gameObject()->SetActive(false);
    float delay = _settings.showBetweenDelay * float(index);
    engine::Ref<engine::RectTransform> icon = tr;
    StartCoroutine([this, icon, delay, fromPos, toPos, landed] {
        return FlyAfterDelay(icon, delay, fromPos, toPos, landed);
    });
}

// Parameters are taken by value so that the coroutine frame owns its copies across the wait; the
// icon is a Ref because it can be destroyed meanwhile.
engine::Task FlyAnimationBezier::FlyAfterDelay(engine::Ref<engine::RectTransform> icon, float delay,
                                               engine::Vector2 fromPos, engine::Vector2 toPos,
                                               Landed landed) {
    if (delay > 0.0f) co_await engine::WaitForSeconds(delay);
    engine::RectTransform* tr = icon.Get();
    if (!tr) co_return;  // gone with its container
    tr->gameObject()->SetActive(true);
    const float duration = _settings.animationDuration;
    engine::Ref<engine::GameObject> object = tr->gameObject();
    // Only this move carries the completion handler, so landed runs once, before the icon is
    // destroyed.
    engine::Tweens::MoveBy(tr, {0.0f, toPos.y - fromPos.y}, duration)
        ->SetEase(_settings.easeX)
        .OnComplete([object, landed] {
            if (landed) landed();
            engine::Object::Destroy(object.Get());
        });
    // Each move changes one axis, so both can run together: a trip of (300, 200) is 200 up here
    // and 300 across there.
    engine::Tweens::MoveBy(tr, {toPos.x - fromPos.x, 0.0f}, duration)->SetEase(_settings.easeY);
    const float half = duration / 2.0f;
    engine::Tweens::Scale(tr, _settings.midScale, half);
    engine::Tweens::Scale(tr, _settings.toScale, half)->SetDelay(half);
}

}  // namespace corvane
