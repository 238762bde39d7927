/*
 * Handles a component's enabled state, destroy request and routines. StartCoroutine registers an
 * entry through BeginRoutine, runs the factory up to its first wait, then passes the Task to
 * AdoptRoutine. The id links the two steps, because the routine may start or stop others, or
 * itself, in between.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

Component::~Component() = default;

const std::string& Component::Name() const {
    // Static because the name is returned by reference and must outlive the call.
    static const std::string none;
    return _gameObject ? _gameObject->Name() : none;
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (_gameObject && _gameObject->ActiveInHierarchy() && !_destroying) World::EnableChanged(this);
}

bool Component::CanStartRoutine() const {
    if (_destroying || !_gameObject || !_gameObject->ActiveInHierarchy()) {
        Log::Warning("Routine not started: '" + Name() + "' is inactive or being destroyed");
        return false;
    }
    return true;
}

void Component::PruneRoutines() {
    // An entry not yet adopted holds an empty Task, which reports Done. Checking the flag keeps a
    // nested StartCoroutine from pruning a routine whose factory is still running.
    std::erase_if(_routines, [](const Routine& r) { return r.adopted && r.task.Done(); });
}

CancelToken Component::BeginRoutine(std::uint64_t id) {
    _routines.push_back(Routine{id, CancelSource{}, Task{}, false});
    return _routines.back().source.Token();
}

void Component::AdoptRoutine(std::uint64_t id, Task task) {
    auto it = std::find_if(_routines.begin(), _routines.end(),
                           [id](const Routine& r) { return r.id == id; });
    // Gone already: stopped (or its object deactivated) during its first steps. Dropping the
    // task leaves it to unwind at its next wait.
    if (it == _routines.end()) return;
    if (task.Done()) {
        _routines.erase(it);
    } else {
        it->task = std::move(task);
        it->adopted = true;
    }
}

void Component::StopCoroutine(Coroutine routine) {
    auto it = std::find_if(_routines.begin(), _routines.end(),
                           [&](const Routine& r) { return r.id == routine.id; });
    if (it == _routines.end()) return;
    // This only sets the flag; a routine parked in the scheduler unwinds when Tick next sees it.
    it->source.Cancel();
    _routines.erase(it);
}

void Component::StopAllCoroutines() {
    // Cancel first, then drop: a dropped Task outlives us in the scheduler and unwinds there.
    for (auto& r : _routines) r.source.Cancel();
    _routines.clear();
    _routineSource.Cancel();
    // A cancelled source cannot be reset, so later RoutineToken calls need a new one; tokens
    // handed out earlier stay cancelled.
    _routineSource = CancelSource{};
}

void Component::RequestDestroy() {
    _destroying = true;
    if (_gameObject) _gameObject->ComponentsChanged();
    World::QueueDestroy(this);
}

}  // namespace engine
