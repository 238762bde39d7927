#include "engine/scene/World.h"

#include <algorithm>
#include <utility>

#include "engine/log/Guarded.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

struct WorldState {
    // Creation order; freed components leave a null until the next compaction.
    std::vector<Component*> components;
    bool holes = false;
    // Per frame pass (FixedUpdate, Update, LateUpdate), in creation order, the components that
    // may have one of their own: most have none, and the passes would walk every component.
    std::vector<Component*> passes[3];
    bool passHoles[3] = {};
    std::vector<Ref<Object>> destroyQueue;
    int buildDepth = 0;
    std::vector<Ref<GameObject>> builtRoots;
    // Made inactive, yet awoken with the build (GameObject::InstantiateInactive).
    std::vector<Ref<GameObject>> inactiveRoots;
    // A component was enabled on an active object since the last look for ones to start:
    // only then is the registry walked for them (most frames enable nothing).
    bool startsPending = false;
};

WorldState& State() {
    static WorldState state;
    return state;
}

// Snapshot of a tree's components, so callbacks may change the tree while we walk it.
std::vector<Ref<Component>> TreeComponents(GameObject& root, bool includeInactive) {
    std::vector<Ref<Component>> out;
    root.ForEachInTree(
        [&out](GameObject& o) {
            for (auto& c : o.Components()) out.emplace_back(c.get());
        },
        includeInactive);
    return out;
}

// One component callback; a throw is logged with the callback and the object's name.
template <typename F>
void Call(const char* callback, Component* c, F&& fn) {
    Guarded(
        [callback, c] {
            GameObject* o = c->gameObject();
            return std::string(callback) + " on '" + (o ? o->Name() : std::string("?")) + "'";
        },
        std::forward<F>(fn));
}

bool OnActiveObject(const Component* c) {
    return c->gameObject() && c->gameObject()->ActiveInHierarchy();
}

template <typename Fn>
void ForEachRegistered(Fn&& fn) {
    auto& list = State().components;
    const std::size_t count = list.size();  // components added meanwhile wait for next frame
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (c && !c->IsDestroying()) fn(c);
    }
}

}  // namespace

template <typename Fn>
void World::RunPass(int pass, std::uint8_t none, const char* callback, Fn&& fn) {
    auto& s = State();
    auto& list = s.passes[pass];
    const std::size_t count = list.size();  // components added meanwhile wait for next frame
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (!c || c->IsDestroying() || !c->_activeAndEnabled || !c->_started) continue;
        Call(callback, c, [&] { fn(c); });
        // Still there (not freed by its own call) and without a callback of its own: out.
        if (list[i] == c && (c->_noFrameCalls & none)) {
            list[i] = nullptr;
            s.passHoles[pass] = true;
        }
    }
}

void World::RunStarts() {
    if (!std::exchange(State().startsPending, false)) return;
    ForEachRegistered([](Component* c) {
        if (c->_activeAndEnabled && !c->_started) {
            c->_started = true;
            Call("Start", c, [c] { c->Start(); });
        }
    });
}

void World::RunFixedUpdate() {
    RunStarts();
    RunPass(0, Component::NoFixedUpdate, "FixedUpdate", [](Component* c) { c->FixedUpdate(); });
}

void World::RunUpdate() {
    RunStarts();
    RunPass(1, Component::NoUpdate, "Update", [](Component* c) { c->Update(); });
}

void World::RunLateUpdate() {
    RunPass(2, Component::NoLateUpdate, "LateUpdate", [](Component* c) { c->LateUpdate(); });
}

void World::NotifyPause(bool paused) {
    ForEachRegistered([paused](Component* c) {
        if (c->_awoken && OnActiveObject(c))
            Call("OnApplicationPause", c, [c, paused] { c->OnApplicationPause(paused); });
    });
}

void World::NotifyFocus(bool focused) {
    ForEachRegistered([focused](Component* c) {
        if (c->_awoken && OnActiveObject(c))
            Call("OnApplicationFocus", c, [c, focused] { c->OnApplicationFocus(focused); });
    });
}

void World::NotifyQuit() {
    ForEachRegistered([](Component* c) {
        if (c->_awoken && OnActiveObject(c))
            Call("OnApplicationQuit", c, [c] { c->OnApplicationQuit(); });
    });
}

void World::ForEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive) {
    for (Scene& scene : SceneManager::AllScenes()) {
        for (GameObject* root : scene.GetRootGameObjects())
            root->ForEachInTree(visit, includeInactive);
    }
}

GameObject* World::FindObject(const std::function<bool(GameObject&)>& match, bool includeInactive) {
    for (Scene& scene : SceneManager::AllScenes()) {
        for (GameObject* root : scene.GetRootGameObjects())
            if (GameObject* found = root->FindInTree(match, includeInactive)) return found;
    }
    return nullptr;
}

std::size_t World::ComponentCount() {
    auto& list = State().components;
    return static_cast<std::size_t>(
        std::count_if(list.begin(), list.end(), [](Component* c) { return c != nullptr; }));
}

World::BuildScope::BuildScope() {
    ++State().buildDepth;
}

World::BuildScope::~BuildScope() {
    auto& s = State();
    if (--s.buildDepth > 0) return;
    // Woken in creation order; a tree built by a nested scope is woken with the outer one.
    auto roots = std::move(s.builtRoots);
    s.builtRoots.clear();
    auto inactive = std::move(s.inactiveRoots);
    s.inactiveRoots.clear();
    for (auto& root : roots) {
        if (root.IsAlive()) TreeActivated(*root);
    }
    for (auto& root : inactive) {
        if (root.IsAlive()) AwakeInactive(*root);
    }
}

void World::AwakeWithBuild(GameObject& root) {
    State().inactiveRoots.emplace_back(&root);
}

void World::AwakeInactive(GameObject& root) {
    GameObject* parent = root.Parent();
    if (root.ActiveSelf() || root._destroying || (parent && !parent->ActiveInHierarchy())) return;
    // Awake sees the tree as it will be when shown (lookups of active children find them),
    // as for a template built active; the root is inactive again before anything else runs.
    root._activeSelf = true;
    for (auto& ref : TreeComponents(root, false)) {
        Component* c = ref.Get();
        if (!c || c->IsDestroying() || c->_awoken) continue;
        c->_awoken = true;
        Call("Awake", c, [c] { c->Awake(); });
    }
    root._activeSelf = false;
    // Whatever Awake enabled or started waits for the show.
    TreeDeactivated(root);
}

bool World::Building() {
    return State().buildDepth > 0;
}

void World::AddBuiltRoot(GameObject* object) {
    State().builtRoots.emplace_back(object);
}

void World::Register(Component* component) {
    auto& list = State().components;
    component->_registryIndex = list.size();
    list.push_back(component);
    for (int pass = 0; pass < 3; ++pass) {
        component->_passIndex[pass] = State().passes[pass].size();
        State().passes[pass].push_back(component);
    }
}

void World::Wake(Component* c) {
    if (c->IsDestroying() || !OnActiveObject(c)) return;
    if (!c->_awoken) {
        c->_awoken = true;
        Call("Awake", c, [c] { c->Awake(); });
        // Awake may have deactivated the object or disabled the component.
        if (c->IsDestroying() || !OnActiveObject(c)) return;
    }
    if (c->_enabled && !c->_activeAndEnabled) {
        c->_activeAndEnabled = true;
        if (!c->_started) State().startsPending = true;
        Call("OnEnable", c, [c] { c->OnEnable(); });
    }
}

void World::Disable(Component* c) {
    if (!c->_activeAndEnabled) return;
    c->_activeAndEnabled = false;
    Call("OnDisable", c, [c] { c->OnDisable(); });
}

void World::ComponentAdded(Component* component) {
    if (Building()) {
        // Woken with the build, also when the object itself was made before it.
        AddBuiltRoot(component->gameObject());
        return;
    }
    Wake(component);
}

void World::TreeActivated(GameObject& object) {
    if (Building() || !object.ActiveInHierarchy()) return;
    for (auto& ref : TreeComponents(object, false)) {
        if (Component* c = ref.Get()) Wake(c);
    }
}

void World::TreeDeactivated(GameObject& object) {
    for (auto& ref : TreeComponents(object, true)) {
        Component* c = ref.Get();
        if (!c || OnActiveObject(c)) continue;
        c->StopAllCoroutines();
        Disable(c);
    }
}

void World::EnableChanged(Component* component) {
    if (component->_enabled) {
        if (!Building()) Wake(component);
    } else {
        Disable(component);
    }
}

void World::QueueDestroy(Object* object) {
    State().destroyQueue.emplace_back(object);
}

void World::Unregister(Component* component) {
    auto& list = State().components;
    if (component->_registryIndex < list.size() && list[component->_registryIndex] == component) {
        list[component->_registryIndex] = nullptr;
        State().holes = true;
    }
    for (int pass = 0; pass < 3; ++pass) {
        auto& passList = State().passes[pass];
        const std::size_t at = component->_passIndex[pass];
        if (at < passList.size() && passList[at] == component) {
            passList[at] = nullptr;
            State().passHoles[pass] = true;
        }
    }
}

void World::DestroyNow(Component* c) {
    GameObject* owner = c->gameObject();
    c->_destroying = true;
    if (owner) owner->ComponentsChanged();
    c->StopAllCoroutines();
    Disable(c);
    if (c->_awoken) Call("OnDestroy", c, [c] { c->OnDestroy(); });
    Unregister(c);
    if (!owner) return;
    auto& list = owner->_components;
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it == list.end()) return;
    std::unique_ptr<Component> doomed = std::move(*it);
    list.erase(it);
    owner->ComponentsChanged();
}

void World::DestroyNow(GameObject* object) {
    Ref<GameObject> ref(object);
    std::vector<Ref<Component>> components;
    object->Walk(
        [&components](GameObject& o) {
            o._destroying = true;
            for (auto& c : o._components) {
                c->_destroying = true;
                components.emplace_back(c.get());
            }
            o.ComponentsChanged();
        },
        true, true);
    for (auto& r : components) {
        if (Component* c = r.Get()) {
            c->StopAllCoroutines();
            Disable(c);
        }
    }
    for (auto& r : components) {
        if (Component* c = r.Get(); c && c->_awoken) Call("OnDestroy", c, [c] { c->OnDestroy(); });
    }
    for (auto& r : components) {
        if (Component* c = r.Get()) Unregister(c);
    }
    if (!ref) return;
    std::unique_ptr<GameObject> doomed = ref->Detach();
}

void World::FlushDestroys() {
    auto& s = State();
    while (!s.destroyQueue.empty()) {
        auto batch = std::move(s.destroyQueue);
        s.destroyQueue.clear();
        for (auto& ref : batch) {
            Object* o = ref.Get();
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyNow(go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                DestroyNow(c);
            }
        }
    }
    Compact();
}

void World::Compact() {
    auto& s = State();
    for (int pass = 0; pass < 3; ++pass) {
        if (!std::exchange(s.passHoles[pass], false)) continue;
        auto& list = s.passes[pass];
        std::erase(list, nullptr);
        for (std::size_t i = 0; i < list.size(); ++i) list[i]->_passIndex[pass] = i;
    }
    if (!s.holes) return;
    std::erase(s.components, nullptr);
    for (std::size_t i = 0; i < s.components.size(); ++i) s.components[i]->_registryIndex = i;
    s.holes = false;
}

void World::Clear() {
    auto& s = State();
    s.components.clear();
    for (int pass = 0; pass < 3; ++pass) {
        s.passes[pass].clear();
        s.passHoles[pass] = false;
    }
    s.destroyQueue.clear();
    s.builtRoots.clear();
    s.inactiveRoots.clear();
    s.holes = false;
    s.startsPending = false;
}

}  // namespace engine
