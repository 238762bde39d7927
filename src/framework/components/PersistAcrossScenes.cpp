/*
 * Protects the root of the tree in Awake, so a component on a nested child keeps its whole tree.
 */
#include "framework/components/PersistAcrossScenes.h"

#include "engine/scene/GameObject.h"

namespace corvane {

void PersistAcrossScenes::Awake() {
    engine::GameObject::DontDestroyOnLoad(gameObject()->Root());
}

}  // namespace corvane
