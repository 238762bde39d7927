// World: the engine side of the scene graph. It keeps every component in creation order, runs
// the per-frame phases over them, sends the lifecycle callbacks when objects are activated,
// deactivated or destroyed, and frees destroyed objects at the end of the frame.
// Game code rarely needs it; the frame loop and the scene manager drive it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

class Component;
class GameObject;

class World {
public:
    // Frame phases, in frame order. Pending Starts run before the first fixed step or update.
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    // Frees what was destroyed during the frame (and what those callbacks destroy in turn).
    static void FlushDestroys();

    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();

    // Every object of every loaded scene and the persistent objects, depth first.
    static void ForEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive);
    // The first of them, in that order, that `match` accepts, or null.
    static GameObject* FindObject(const std::function<bool(GameObject&)>& match,
                                  bool includeInactive);
    static std::size_t ComponentCount();

    // While a build scope lives, new components wait for their Awake; when the outermost scope
    // ends, every tree created inside it is woken at once (a scene load, a template).
    class BuildScope {
    public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };
    static bool Building();
    static void AddBuiltRoot(GameObject* object);
    // Awakes the inactive `root`'s tree when the outermost scope ends, as if it were active,
    // and leaves it inactive: OnEnable waits until it is activated.
    static void AwakeWithBuild(GameObject& root);

    // Hooks for GameObject and Component.
    static void Register(Component* component);
    static void ComponentAdded(Component* component);
    static void TreeActivated(GameObject& object);
    static void TreeDeactivated(GameObject& object);
    static void EnableChanged(Component* component);
    static void QueueDestroy(Object* object);
    // Destroys at once, with callbacks; for scene unloads, outside the frame phases.
    static void DestroyNow(GameObject* object);
    static void DestroyNow(Component* component);

    // Drops every registered component without callbacks (after a test tear-down freed them).
    static void Clear();

private:
    static void RunStarts();
    // One frame pass over the components that may have that callback; `none` is their flag
    // for having none of their own.
    template <typename Fn>
    static void RunPass(int pass, std::uint8_t none, const char* callback, Fn&& fn);
    static void AwakeInactive(GameObject& root);
    static void Wake(Component* component);
    static void Disable(Component* component);
    static void Unregister(Component* component);
    static void Compact();
};

}  // namespace engine
