#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"

namespace engine {

SceneData::~SceneData() = default;

const std::string& Scene::Name() const {
    static const std::string none;
    return _data ? _data->name : none;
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
