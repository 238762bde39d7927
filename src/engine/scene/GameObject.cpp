/*
 * Creates, moves, finds and marks for destruction the objects that form the scene trees. Ownership
 * runs downwards through unique_ptr lists, either a parent's `_children` or a scene's `roots`,
 * while `_parent` and `_scene` are plain back pointers that a move has to keep in step with those
 * lists. Changes are made to the tree first and reported to World afterwards. Destruction marks a
 * whole subtree at once and frees it later, so the lookups here skip marked objects that are still
 * in the lists.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string name) : _name(std::move(name)) {}

GameObject::~GameObject() {
    // Children and components go without callbacks here; World::DestroyNow sent them before.
    _children.clear();
    _components.clear();
}

// `scene` counts only without a parent and must then not be null; a child takes its parent's
// scene.
GameObject* GameObject::CreateIn(std::string name, GameObject* parent, SceneData* scene) {
    // Plain new, because the constructor is private and std::make_unique could not reach it.
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    if (parent) {
        raw->_parent = parent;
        raw->_scene = parent->_scene;
        parent->_children.push_back(std::move(object));
    } else {
        raw->_scene = scene;
        scene->roots.push_back(std::move(object));
    }
    // Inside a build scope each new object is reported, children as well as roots.
    if (World::Building()) World::AddBuiltRoot(raw);
    return raw;
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    // Only a warning: the object is still created, and goes with its parent unless it is moved out
    // first.
    if (parent && parent->IsDestroying()) {
        Log::Warning("Creating '" + name + "' under '" + parent->Name() +
                     "', which is being destroyed");
    }
    return CreateIn(std::move(name), parent,
                    parent ? nullptr : SceneManager::TargetForNewObjects());
}

GameObject* GameObject::Create(std::string name, Scene scene) {
    SceneData* data = scene.IsLoaded() ? scene.Data() : SceneManager::TargetForNewObjects();
    return CreateIn(std::move(name), nullptr, data);
}

GameObject* GameObject::Instantiate(const Prefab& prefab, GameObject* parent, std::string name) {
    // A Ref, because code run by the template or as the scope closes may free the object; the
    // return then gives null instead of a dangling pointer.
    Ref<GameObject> created;
    {
        World::BuildScope scope;
        created = Create(name.empty() ? std::string("Object") : std::move(name), parent);
        if (prefab) prefab(*created);
    }
    return created.Get();
}

GameObject* GameObject::InstantiateInactive(const Prefab& prefab, GameObject* parent,
                                            std::string name) {
    Ref<GameObject> created;
    {
        World::BuildScope scope;
        created = Create(name.empty() ? std::string("Object") : std::move(name), parent);
        if (prefab) prefab(*created);
        // Done while the scope is still open, so the object is already inactive when the build
        // completes.
        if (auto* object = created.Get()) {
            object->SetActive(false);
            World::AwakeWithBuild(*object);
        }
    }
    return created.Get();
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->_parent) {
        if (!o->_activeSelf) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    // With an inactive ancestor only the object's own flag changes. The flag is set before World
    // is told, so ActiveInHierarchy already gives the new answer during that call.
    bool parentActive = !_parent || _parent->ActiveInHierarchy();
    _activeSelf = active;
    if (!parentActive) return;  // nothing changes in the hierarchy
    if (active) {
        World::TreeActivated(*this);
    } else {
        World::TreeDeactivated(*this);
    }
}

std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() {
    return _parent ? _parent->_children : _scene->roots;
}

// Takes the object out of its owner's list, where it must be present. The caller has to store the
// returned pointer, or the object is deleted, and has to set `_scene` if that changes.
std::unique_ptr<GameObject> GameObject::Detach() {
    auto& list = SiblingList();
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    _parent = nullptr;
    return self;
}

void GameObject::SetSceneInTree(SceneData* scene) {
    _scene = scene;
    for (auto& child : _children) child->SetSceneInTree(scene);
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == _parent) return;
    // The walk goes from the new parent upwards. With A/B/C, moving A below C visits C, B, then A
    // and refuses; otherwise A would own itself and be cut off from its scene.
    for (GameObject* p = parent; p; p = p->_parent) {
        if (p == this) {
            Log::Warning("Cannot move '" + _name + "' below itself");
            return;
        }
    }
    // Read before Detach, which clears `_parent` and so would change the answer.
    bool wasActive = ActiveInHierarchy();
    SceneData* scene = parent ? parent->_scene : _scene;
    std::unique_ptr<GameObject> self = Detach();
    _parent = parent;
    if (parent) {
        parent->_children.push_back(std::move(self));
    } else {
        scene->roots.push_back(std::move(self));
    }
    // The lists, `_parent` and the scene of the whole subtree are settled before World hears of
    // the move. Only a net change is reported: going from one active parent to another reports
    // nothing.
    SetSceneInTree(scene);
    bool nowActive = ActiveInHierarchy();
    if (wasActive && !nowActive) World::TreeDeactivated(*this);
    if (!wasActive && nowActive) World::TreeActivated(*this);
}

GameObject* GameObject::Root() {
    GameObject* o = this;
    while (o->_parent) o = o->_parent;
    return o;
}

std::size_t GameObject::ChildCount() const {
    std::size_t n = 0;
    for (auto& c : _children) n += c->_destroying ? 0 : 1;
    return n;
}

GameObject* GameObject::Child(std::size_t index) const {
    for (auto& c : _children) {
        if (c->_destroying) continue;
        // Only live children use up the index: with X being destroyed, then Y and Z, index 0 gives
        // Y and index 2 gives null.
        if (index-- == 0) return c.get();
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> out;
    out.reserve(_children.size());
    for (auto& c : _children) {
        if (!c->_destroying) out.push_back(c.get());
    }
    return out;
}

int GameObject::SiblingIndex() const {
    int index = 0;
    for (auto& sibling : const_cast<GameObject*>(this)->SiblingList()) {
        // Tested before the mark is looked at, so an object being destroyed still gets a position:
        // the number of live siblings before it.
        if (sibling.get() == this) return index;
        if (!sibling->_destroying) ++index;
    }
    return -1;
}

// The index counts live siblings after the object itself is taken out. Moving A to 2 in A, B, C, D
// leaves B, C, D and inserts before D, giving B, C, A, D.
void GameObject::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    auto self = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> moving = std::move(*self);
    list.erase(self);
    // Before the index-th sibling that stays; last when out of range.
    auto target = list.end();
    if (index >= 0) {
        int live = 0;
        for (auto it = list.begin(); it != list.end(); ++it) {
            if ((*it)->_destroying) continue;
            if (live++ == index) {
                target = it;
                break;
            }
        }
    }
    list.insert(target, std::move(moving));
}

std::string GameObject::Path() const {
    std::string path = _name;
    for (const GameObject* p = _parent; p; p = p->_parent) path = p->_name + "/" + path;
    return path;
}

// Takes one path part per level and skips empty parts, so "B//C" equals "B/C". The first live
// child with the name is followed without going back: if only a second B holds C, the result is
// null.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        for (auto& child : current->_children) {
            if (!child->IsDestroying() && child->_name == part) {
                next = child.get();
                break;
            }
        }
        current = next;
    }
    // An empty path, or one of slashes only, never leaves this object and counts as not found.
    return current == this ? nullptr : const_cast<GameObject*>(current);
}

GameObject* GameObject::FindInChildren(std::string_view name) const {
    for (auto& child : _children) {
        if (child->IsDestroying()) continue;
        if (child->_name == name) return child.get();
        // A match deep below an earlier child wins over a direct child further on.
        if (GameObject* found = child->FindInChildren(name)) return found;
    }
    return nullptr;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.empty()) return nullptr;
    std::size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        // A path: its first part names a root object.
        std::string_view rootName = nameOrPath.substr(0, slash);
        if (rootName.empty()) return Find(nameOrPath.substr(1));
        for (Scene& scene : SceneManager::AllScenes()) {
            for (GameObject* root : scene.GetRootGameObjects()) {
                if (root->_name != rootName) continue;
                GameObject* found = root->FindChild(nameOrPath.substr(slash + 1));
                // FindChild also returns inactive objects, so activity is checked here; on failure
                // the search goes on to other roots of that name.
                if (found && found->ActiveInHierarchy()) return found;
            }
        }
        return nullptr;
    }
    return World::FindObject([&](GameObject& o) { return o._name == nameOrPath; }, false);
}

Scene GameObject::GetScene() const {
    // `_scene` is a raw pointer, so the shared handle is looked up among the known scenes.
    for (Scene& scene : SceneManager::AllScenes()) {
        if (scene.Data() == _scene) return scene;
    }
    return Scene();
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (object->_parent) {
        Log::Warning("DontDestroyOnLoad only works for root objects: '" + object->Path() + "'");
        return;
    }
    SceneData* persistent = SceneManager::PersistentScene().Data();
    // A repeated call must not move the object to the end of the persistent roots.
    if (object->_scene == persistent) return;
    std::unique_ptr<GameObject> self = object->Detach();
    persistent->roots.push_back(std::move(self));
    object->SetSceneInTree(persistent);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->_gameObject = this;
    _components.push_back(std::move(component));
    // Drops cached lookups before World is told; a remembered null for this type would otherwise
    // hide the new component.
    ComponentsChanged();
    World::Register(raw);
    World::ComponentAdded(raw);
}

void GameObject::ForEachInTree(const std::function<void(GameObject&)>& visit,
                               bool includeInactive) {
    if (_destroying) return;
    // Walk visits its starting object unconditionally, so that object is checked here.
    if (!includeInactive && !ActiveInHierarchy()) return;
    Walk(visit, includeInactive, false);
}

GameObject* GameObject::FindInTree(const std::function<bool(GameObject&)>& match,
                                   bool includeInactive) {
    if (_destroying) return nullptr;
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    return Find(match, includeInactive);
}

GameObject* GameObject::Find(const std::function<bool(GameObject&)>& match, bool includeInactive) {
    if (match(*this)) return this;
    for (std::size_t i = 0; i < _children.size(); ++i) {
        GameObject* child = _children[i].get();
        // The child's own flag is enough, since the descent passes only through active objects
        // when inactive ones are excluded.
        if (child->_destroying || (!includeInactive && !child->_activeSelf)) continue;
        if (GameObject* found = child->Find(match, includeInactive)) return found;
    }
    return nullptr;
}

void GameObject::Walk(const std::function<void(GameObject&)>& visit, bool includeInactive,
                      bool includeDestroying) {
    visit(*this);
    // Index walk: the visitor may add children.
    for (std::size_t i = 0; i < _children.size(); ++i) {
        GameObject* child = _children[i].get();
        if (!includeDestroying && child->_destroying) continue;
        if (!includeInactive && !child->_activeSelf) continue;
        child->Walk(visit, includeInactive, includeDestroying);
    }
}

void GameObject::RequestDestroy() {
    // Marks the whole subtree, inactive and already marked objects included, so lookups skip it
    // from now on. Only this object is queued, as freeing it frees everything it owns.
    Walk(
        [](GameObject& o) {
            o._destroying = true;
            for (auto& c : o._components) c->_destroying = true;
            o.ComponentsChanged();
        },
        true, true);
    World::QueueDestroy(this);
}

}  // namespace engine
