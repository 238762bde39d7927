// Ref<T>: a weak reference to a scene object or component. It reads as none (null) once the
// target has been freed (after a Destroy, at the end of that frame, or with its scene), so code
// may keep one across frames and test it instead of holding a raw pointer that could dangle.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/scene/Object.h"

namespace engine {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // T may be any base or interface of an Object-derived type.
    template <typename U>
    requires std::is_convertible_v<U*, T*> && std::is_base_of_v<Object, U> Ref(U* target)
        : _ptr(target), _handle(target ? target->Handle() : nullptr) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : _ptr(other._ptr), _handle(other._handle) {}

    T* Get() const { return _handle && _handle->target ? _ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // Alive and not yet asked to be destroyed.
    bool IsAlive() const {
        T* p = Get();
        return p && !_handle->target->IsDestroying();
    }
    void Reset() {
        _ptr = nullptr;
        _handle.reset();
    }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    template <typename U>
    friend bool operator==(const Ref& a, const Ref<U>& b) {
        return a.Get() == b.Get();
    }

private:
    template <typename U>
    friend class Ref;
    T* _ptr = nullptr;
    std::shared_ptr<ObjectHandle> _handle;
};

}  // namespace engine
