// Component: behaviour attached to a GameObject. The engine calls, in this order: Awake once
// when the component first exists on an active object, OnEnable whenever it becomes active and
// enabled, Start once before its first FixedUpdate/Update, then FixedUpdate, Update and
// LateUpdate every frame while active and enabled, OnDisable when it stops being so, and
// OnDestroy when it is freed (only if Awake ran). Application notifications reach every awake
// component. Routines started with StartCoroutine stop when the object is deactivated or freed.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/routine/CancelToken.h"
#include "engine/routine/Task.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine {

class GameObject;
class World;

// Names one routine started on a component, for StopCoroutine.
struct Coroutine {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return _gameObject; }
    const std::string& Name() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy, and told so (OnEnable ran).
    bool IsActiveAndEnabled() const { return _activeAndEnabled; }

    // Starts a routine now, under this component's cancel token: `factory` is called and must
    // return the Task (so that the routine and everything it awaits carry the token from its
    // first line). Refused with a warning when the object is not active.
    template <typename F>
    Coroutine StartCoroutine(F&& factory);
    void StopCoroutine(Coroutine routine);
    void StopAllCoroutines();
    // Token of this component's routines; pass it to waits that must end with the component.
    CancelToken RoutineToken() const { return _routineSource.Token(); }

    // Shortcuts to the owning object's lookups.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Lifecycle callbacks; all optional.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The three frame passes: where a component has none of its own, the first call notes it
    // and the world leaves it out of that pass from then on.
    virtual void FixedUpdate() { _noFrameCalls |= NoFixedUpdate; }
    virtual void Update() { _noFrameCalls |= NoUpdate; }
    virtual void LateUpdate() { _noFrameCalls |= NoLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

protected:
    void RequestDestroy() override;

private:
    friend class GameObject;
    friend class World;

    struct Routine {
        std::uint64_t id;
        CancelSource source;
        Task task;
        bool adopted;
    };
    bool CanStartRoutine() const;
    void PruneRoutines();
    CancelToken BeginRoutine(std::uint64_t id);
    void AdoptRoutine(std::uint64_t id, Task task);

    GameObject* _gameObject = nullptr;
    enum : std::uint8_t { NoFixedUpdate = 1, NoUpdate = 2, NoLateUpdate = 4 };
    std::uint8_t _noFrameCalls = 0;
    std::size_t _passIndex[3] = {};  // its place in each frame pass's list (World)
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _activeAndEnabled = false;
    std::size_t _registryIndex = 0;
    // Cancelled (and renewed) when the object is deactivated; cancelled for good when freed.
    CancelSource _routineSource;
    std::vector<Routine> _routines;
    std::uint64_t _nextRoutineId = 0;
};

template <typename F>
Coroutine Component::StartCoroutine(F&& factory) {
    if (!CanStartRoutine()) return {};
    PruneRoutines();
    std::uint64_t id = ++_nextRoutineId;
    CancelToken token = BeginRoutine(id);
    ScopedRoutineToken scope(std::move(token));
    AdoptRoutine(id, std::forward<F>(factory)());
    return Coroutine{id};
}

}  // namespace engine

#include "engine/scene/GameObject.h"
