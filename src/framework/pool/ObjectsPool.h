// A pool of scene objects made from one template, for elements that come and go often (list
// cells, flying icons): popped objects are switched on, pushed ones switched off and kept.
#pragma once

#include <deque>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace corvane {

// T is the component the pool hands out; every copy of the template must carry one.
template <typename T>
class ObjectsPool {
public:
    // Makes `capacity` copies under `parent`, switched off, ready to pop.
    void NewInstance(int capacity, engine::Prefab prefab, engine::GameObject* parent,
                     bool autoDisable = true) {
        _prefab = std::move(prefab);
        _parent = parent;
        for (int i = 0; i < capacity; ++i) {
            if (T* made = Make()) {
                made->gameObject()->SetActive(false);
                _pool.emplace_back(made);
            }
        }
        _autoDisable = autoDisable;
    }

    // The oldest pushed object, or a new copy when none is left; switched on. Objects
    // destroyed while pooled are passed over. Null when the template makes no T.
    T* Pop() {
        while (!_pool.empty()) {
            engine::Ref<T> pooled = _pool.front();
            _pool.pop_front();
            if (!pooled.IsAlive()) continue;
            pooled->gameObject()->SetActive(true);
            return pooled.Get();
        }
        T* made = Make();
        if (made) made->gameObject()->SetActive(true);
        return made;
    }

    void Push(T* obj) {
        if (!obj) return;
        if (_autoDisable) obj->gameObject()->SetActive(false);
        _pool.emplace_back(obj);
    }

    std::size_t Count() const { return _pool.size(); }

private:
    T* Make() {
        if (!_prefab) return nullptr;
        engine::GameObject* object = engine::GameObject::Instantiate(_prefab, _parent.Get());
        T* component = object ? object->GetComponent<T>() : nullptr;
        if (!component && object) engine::Object::Destroy(object);
        return component;
    }

    engine::Prefab _prefab;
    engine::Ref<engine::GameObject> _parent;
    std::deque<engine::Ref<T>> _pool;
    bool _autoDisable = true;
};

}  // namespace corvane
