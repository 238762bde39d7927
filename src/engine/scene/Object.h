// Base of everything that lives in a scene (objects and components). Each one owns a small
// shared handle that weak references point at; the handle is cleared when the object is freed,
// so a reference held anywhere reads as none afterwards instead of dangling.
#pragma once

#include <memory>

namespace engine {

class Object;

// What every Ref shares with its target: cleared when the target is freed.
struct ObjectHandle {
    Object* target = nullptr;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<ObjectHandle>& Handle() const { return _handle; }

    // True once Destroy was asked for; the object is freed at the end of the frame.
    bool IsDestroying() const { return _destroying; }

    // Deferred destruction of an object (with its children and components) or of a component.
    // Null is ignored.
    static void Destroy(Object* object);

protected:
    virtual void RequestDestroy() = 0;
    bool _destroying = false;

private:
    std::shared_ptr<ObjectHandle> _handle;
};

}  // namespace engine
