// See FlyResource.h.
#include "framework/resourcesviews/fly/FlyResource.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/app/inject/InjectService.h"
#include "framework/resourcesviews/ImageResourceIcon.h"

namespace corvane {
namespace {

// On landing the target jumps to this scale and shrinks back to 1 over the time below.
constexpr float LandPunchScale = 1.18f;
constexpr float LandPunchSeconds = 0.18f;

}  // namespace

const bool FlyResource::Injected =
    InjectField<FlyResource>().Field(&FlyResource::_resourcesService);

void FlyResource::Configure(engine::Prefab prefab, BaseFlyAnimation* flyAnimation,
                            std::vector<FlyResourceDestination> destinations, int maxCount) {
    _prefab = std::move(prefab);
    _flyAnimation = flyAnimation;
    _destinations = std::move(destinations);
    _maxCount = maxCount;
}

void FlyResource::Awake() {
    InjectService::BindFields(this);
}

void FlyResource::OnEnable() {
    if (!_resourcesService) InjectService::BindFields(this);
    // An existing subscription is kept, since a second one would send two bursts for each change
    // and lose the first id.
    if (!_resourcesService || _subscribedTo) return;
    _sub = _resourcesService->OnChangeResource.Subscribe(
        [this](const std::string& id, double change, engine::GameObject* from) {
            OnChangeResource(id, change, from);
        });
    _subscribedTo = _resourcesService;
}

void FlyResource::OnDisable() {
    if (auto* service = _subscribedTo.Get()) service->OnChangeResource.Unsubscribe(_sub);
    _subscribedTo.Reset();
    // Icons that will not land any more must not keep a counter behind.
    ReleaseAll();
}

// Turns one change into a burst: the whole amount is held back on the counter first, then split
// into shares that wait in _pending until Landed or ReleaseAll gives them back.
void FlyResource::OnChangeResource(const std::string& id, double change, engine::GameObject* from) {
    if (!from || !_prefab) return;
    // The first destination with this id wins; later duplicates are ignored.
    auto destination = std::find_if(_destinations.begin(), _destinations.end(),
                                    [&](const FlyResourceDestination& d) { return d.Id() == id; });
    if (destination == _destinations.end()) return;
    engine::RectTransform* target = destination->Transform();
    auto* fromRt = from->GetComponent<engine::RectTransform>();
    if (!target || !fromRt) return;
    // Fractions do not earn an icon: 2.7 sends two, while 0.5 sends none and holds nothing back.
    double whole = std::trunc(change);
    if (!(whole >= 1.0)) return;  // also NaN
    // Compared as doubles before the cast, so a change too large for int takes the limit instead
    // of overflowing. With a limit of 10, a change of 25 sends 10 icons.
    int count = whole >= double(_maxCount) ? _maxCount : static_cast<int>(whole);
    if (count < 1) return;

    TextResourceValue* counter =
        destination->HoldUntilLanded() ? destination->ResourceText() : nullptr;
    // Must come before the loop: an animation may report landing inside Fly, and Release does
    // nothing while no amount is held.
    if (counter) counter->HoldBack(change);
    const engine::Vector2 fromPos = fromRt->WorldPosition();
    const engine::Vector2 toPos = target->WorldPosition();
    // Each icon brings a whole share, spread evenly; the last one whatever is left.
    auto shareUpTo = [change, count](int i) { return std::floor(change * i / count); };
    BaseFlyAnimation* animation = _flyAnimation.Get();
    engine::Ref<FlyResource> self = this;
    for (int i = 0; i < count; ++i) {
        auto* object = engine::GameObject::Instantiate(_prefab, gameObject(), "FlyIcon");
        object->SetActive(true);
        auto* rt = engine::RectTransform::Ensure(object);
        rt->SetWorldPosition(fromPos);
        if (auto* icon = object->GetComponent<ImageResourceIcon>()) icon->Init(id);
        BaseFlyAnimation::Landed landed;
        if (counter) {
            // For 25 over 10 icons the running floors are 0, 2, 5, 7 and so on up to 22, giving
            // shares of 2, 3, 2, 3 and a last one of 25 - 22 = 3. The shares add up to the amount
            // held back, fraction included.
            double amount = i + 1 < count ? shareUpTo(i + 1) - shareUpTo(i) : change - shareUpTo(i);
            // Callbacks carry an id rather than a position, because erasing landed entries shifts
            // the others.
            std::uint64_t pendingId = ++_nextId;
            // Recorded before Fly is called, so a landing reported at once finds its entry.
            _pending.push_back({pendingId, counter, target, amount});
            // The callback can outlive this component, so it holds a Ref and does nothing once the
            // component is gone.
            landed = [self, pendingId] {
                if (auto* fly = self.Get()) fly->Landed(pendingId);
            };
        }
        // Without an animation the icon stays where it was made and its share is released
        // immediately.
        if (animation) {
            animation->Fly(i, rt, fromPos, toPos, std::move(landed));
        } else if (landed) {
            landed();
        }
    }
}

void FlyResource::Landed(std::uint64_t id) {
    auto it = std::find_if(_pending.begin(), _pending.end(),
                           [id](const Pending& p) { return p.id == id; });
    // An unknown id means the share was already given back, for instance by ReleaseAll, so a late
    // icon does not release it twice.
    if (it == _pending.end()) return;
    // Copied and erased before the counter and the OnLanded listeners run, so they see the list
    // without this landing.
    Pending pending = *it;
    _pending.erase(it);
    if (auto* text = pending.text.Get()) text->Release(pending.amount);
    if (auto* target = pending.target.Get()) {
        // Ends the punch of an earlier icon, which would otherwise still be scaling the target
        // while this one restarts it.
        engine::Tweens::Kill(target, false);
        target->SetLocalScale({LandPunchScale, LandPunchScale});
        engine::Tweens::Scale(target, 1.0f, LandPunchSeconds);
    }
    OnLanded.Invoke();
}

void FlyResource::ReleaseAll() {
    // Emptied by the swap before anything is released, so a landing that arrives afterwards finds
    // no entry.
    std::vector<Pending> pending;
    pending.swap(_pending);
    for (const Pending& p : pending) {
        if (auto* text = p.text.Get()) text->Release(p.amount);
    }
}

}  // namespace corvane
