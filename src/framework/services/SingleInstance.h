// One live component of type T per process: the first to wake holds the place, a later copy
// destroys itself as it wakes (Claim) or lives on without it (Register), and the place is free
// again once the holder is destroyed. A service claims it in Awake and releases it in
// OnDestroy; its Instance() reads Get().
#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace corvane {

template <typename T>
class SingleInstance {
public:
    static T* Get() { return Slot().Get(); }

    // True when `self` holds the place; otherwise `self` (or `dropInstead`, say its whole
    // object) is destroyed and false.
    static bool Claim(T* self, engine::Object* dropInstead = nullptr) {
        if (Slot().IsAlive() && Slot().Get() != self) {
            engine::Object::Destroy(dropInstead ? dropInstead : self);
            return false;
        }
        Slot() = self;
        return true;
    }

    // Takes the place when it is free; a later one lives on without it. True when `self`
    // holds the place.
    // A holder being destroyed keeps the place until it is freed.
    static bool Register(T* self) {
        if (Slot() && Slot().Get() != self) return false;
        Slot() = self;
        return true;
    }

    static void Release(T* self) {
        if (Slot().Get() == self) Slot().Reset();
    }

private:
    static engine::Ref<T>& Slot() {
        static engine::Ref<T> slot;
        return slot;
    }
};

}  // namespace corvane
