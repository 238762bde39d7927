// KeptFind<T>: GameObject::FindObjectOfType<T> remembered. Code that asks every frame walks
// the scenes only until the object is found, and again once it is gone, being destroyed or
// inactive.
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

template <typename T>
class KeptFind {
public:
    T* Get() {
        if (T* kept = _kept.Get();
            kept && _kept.IsAlive() && kept->gameObject()->ActiveInHierarchy())
            return kept;
        T* found = GameObject::FindObjectOfType<T>();
        _kept = found;
        return found;
    }

private:
    Ref<T> _kept;
};

}  // namespace engine
