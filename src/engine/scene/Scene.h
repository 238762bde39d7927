// Scene: a value handle to a loaded (or formerly loaded) scene. Copies share the scene; a
// handle to an unloaded scene stays safe to use and reports IsLoaded() false and no roots.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// The scene's own state; owned by the scene manager, shared with handles.
struct SceneData {
    std::string name;
    int buildIndex = -1;
    bool loaded = false;
    bool unloading = false;
    bool persistent = false;
    std::vector<std::unique_ptr<GameObject>> roots;
    ~SceneData();
};

class Scene {
public:
    Scene() = default;
    explicit Scene(std::shared_ptr<SceneData> data) : _data(std::move(data)) {}

    bool IsValid() const { return _data != nullptr; }
    bool IsLoaded() const { return _data && _data->loaded; }
    const std::string& Name() const;
    int BuildIndex() const { return _data ? _data->buildIndex : -1; }
    // Root objects that are not being destroyed.
    std::size_t RootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;

    SceneData* Data() const { return _data.get(); }
    friend bool operator==(const Scene& a, const Scene& b) { return a._data == b._data; }

private:
    std::shared_ptr<SceneData> _data;
};

}  // namespace engine
