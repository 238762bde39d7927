/*
 * Reads a scene's name and live roots through a handle that may be empty.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"

namespace engine {

// Defined here because deleting the roots needs the complete GameObject type, which the header
// only forward declares.
SceneData::~SceneData() = default;

const std::string& Scene::Name() const {
    static const std::string none;
    return _data ? _data->name : none;
}

std::size_t Scene::RootCount() const {
    std::size_t n = 0;
    if (_data) {
        for (auto& root : _data->roots) n += root->IsDestroying() ? 0 : 1;
    }
    return n;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    if (!_data) return out;
    for (auto& root : _data->roots) {
        if (!root->IsDestroying()) out.push_back(root.get());
    }
    return out;
}

}  // namespace engine
