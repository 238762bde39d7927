// GameObject: a named node of a scene. It owns its components and its children (in sibling
// order); a root object belongs to a scene. Lookups by name, by path ("A/B/C") and by component
// type. Creation with no parent puts the object at the root of the active scene (or of the
// scene being built). Destroy is deferred to the end of the frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine {

// A template for objects: builds the content (components, children) on a new object.
using Prefab = std::function<void(GameObject&)>;

class GameObject final : public Object {
public:
    // A new active object under `parent`, or at the root of the active scene when null.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // A new active object at the root of `scene` (the active scene when it is not loaded).
    static GameObject* Create(std::string name, Scene scene);
    // A new object built by the template under `parent`. Awake and OnEnable of everything the
    // template made run after the whole tree exists, as for a scene load.
    static GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr,
                                   std::string name = "");
    // The same, made inactive: everything awakes (Awake) as above, but OnEnable waits until
    // it is first activated. For things built hidden and shown later (menus), so nothing is
    // enabled and disabled again before it ever shows.
    static GameObject* InstantiateInactive(const Prefab& prefab, GameObject* parent = nullptr,
                                           std::string name = "");

    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    GameObject* Parent() const { return _parent; }
    // Moves the object under `parent` (last sibling), or to the root of its scene when null.
    // Refuses to make an object its own ancestor.
    void SetParent(GameObject* parent);
    GameObject* Root();
    // Children in sibling order. Children being destroyed are left out at once, so a list
    // rebuilt in the same frame (destroy all, create new) reads as the new list.
    std::size_t ChildCount() const;
    GameObject* Child(std::size_t index) const;
    std::vector<GameObject*> Children() const;
    // Calls `visit` with each child not being destroyed, in order: a walk of the tree without
    // Child's count from the front or Children's copy. Children added meanwhile are visited.
    template <typename Fn>
    void ForEachChild(Fn&& visit) const {
        for (std::size_t i = 0; i < _children.size(); ++i)
            if (!_children[i]->_destroying) visit(*_children[i]);
    }
    // Position among its siblings (or among the roots of its scene), counted like Child.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    // "A/B/C" from the root of its scene.
    std::string Path() const;

    // A descendant by relative path ("B/C"), inactive ones included; null when missing.
    GameObject* FindChild(std::string_view path) const;
    // A descendant anywhere below with this name (depth first), inactive ones included.
    GameObject* FindInChildren(std::string_view name) const;
    // An active object by name, or by path from a root ("A/B/C"), in any loaded scene
    // (persistent objects included).
    static GameObject* Find(std::string_view nameOrPath);

    Scene GetScene() const;
    // Moves a root object out of its scene so that it survives every scene change.
    static void DontDestroyOnLoad(GameObject* object);

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // On this object or below, depth first; inactive ones skipped unless asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // On this object or above.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    // In every loaded scene, persistent objects included.
    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    // Changes whenever a component is added or starts being destroyed.
    std::uint64_t ComponentsVersion() const { return _componentsVersion; }
    // Visits this object and every descendant, depth first, parents before children.
    void ForEachInTree(const std::function<void(GameObject&)>& visit, bool includeInactive);
    // The first object in that order that `match` accepts, or null; the walk stops there.
    GameObject* FindInTree(const std::function<bool(GameObject&)>& match, bool includeInactive);

protected:
    void RequestDestroy() override;

private:
    friend class World;
    friend class SceneManager;
    friend class Component;

    explicit GameObject(std::string name);
    static GameObject* CreateIn(std::string name, GameObject* parent, SceneData* scene);
    void Attach(std::unique_ptr<Component> component);
    std::vector<std::unique_ptr<GameObject>>& SiblingList();
    std::unique_ptr<GameObject> Detach();
    void SetSceneInTree(SceneData* scene);
    void Walk(const std::function<void(GameObject&)>& visit, bool includeInactive,
              bool includeDestroying);
    GameObject* Find(const std::function<bool(GameObject&)>& match, bool includeInactive);

    std::string _name;
    std::string _tag;
    bool _activeSelf = true;
    GameObject* _parent = nullptr;
    SceneData* _scene = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    // What GetComponent found for each type asked (null for none), until a component is added
    // or starts being destroyed: the same few lookups run for every object every frame.
    mutable std::vector<std::pair<const std::type_info*, void*>> _found;
    std::uint64_t _componentsVersion = 0;
    void ComponentsChanged() {
        _found.clear();
        ++_componentsVersion;
    }
};

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
}

template <typename T>
T* GameObject::GetComponent() const {
    const std::type_info* type = &typeid(T);
    for (const auto& [asked, found] : _found)
        if (asked == type) return static_cast<T*>(found);
    T* result = nullptr;
    for (auto& c : _components) {
        if (c->IsDestroying()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) {
            result = t;
            break;
        }
    }
    _found.emplace_back(type, static_cast<void*>(result));
    return result;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : _components) {
        if (c->IsDestroying()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& child : _children) {
        if (child->IsDestroying()) continue;
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    const_cast<GameObject*>(this)->ForEachInTree(
        [&out](GameObject& o) {
            for (T* t : o.GetComponents<T>()) out.push_back(t);
        },
        includeInactive);
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* o = this; o; o = o->_parent) {
        if (!includeInactive && !o->ActiveInHierarchy()) continue;
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <typename T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    World::FindObject([&found](GameObject& o) { return (found = o.GetComponent<T>()) != nullptr; },
                      includeInactive);
    return found;
}

template <typename T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    World::ForEachObject(
        [&out](GameObject& o) {
            for (T* t : o.GetComponents<T>()) out.push_back(t);
        },
        includeInactive);
    return out;
}

// Component shortcuts, defined here because they need the whole GameObject.
template <typename T>
T* Component::GetComponent() const {
    return _gameObject ? _gameObject->GetComponent<T>() : nullptr;
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject ? _gameObject->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject ? _gameObject->GetComponentInParent<T>(includeInactive) : nullptr;
}

}  // namespace engine
