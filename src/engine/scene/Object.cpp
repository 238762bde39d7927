/*
 * Gives each object a shared handle, nulled on destruction so that outside references notice.
 */
#include "engine/scene/Object.h"

namespace engine {

Object::Object() : _handle(std::make_shared<ObjectHandle>(ObjectHandle{this})) {}

Object::~Object() {
    _handle->target = nullptr;
}

void Object::Destroy(Object* object) {
    if (object && !object->_destroying) object->RequestDestroy();
}

}  // namespace engine
