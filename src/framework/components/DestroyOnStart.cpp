/*
 * Destroys the whole object in Start, not just this component.
 */
#include "framework/components/DestroyOnStart.h"

#include "engine/scene/GameObject.h"

namespace corvane {

void DestroyOnStart::Start() {
    engine::Object::Destroy(gameObject());
}

}  // namespace corvane
