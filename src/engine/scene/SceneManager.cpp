/*
 * Keeps the list of loaded scenes, fills new ones by running registered builder functions, and
 * tears them down again. All state sits in one object reached through State(). LoadScene builds
 * before it returns, while the async calls queue requests that ProcessLoads and ProcessUnloads
 * carry out later. During a build, `building` directs objects created without a parent into the
 * new scene. The persistent scene is kept outside the loaded list, so replacing the loaded scenes
 * leaves it alone.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <map>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct PendingLoad {
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> operation;
};

struct PendingUnload {
    // Keeps the data alive until the request is processed, even if another load destroys the scene
    // first.
    std::shared_ptr<SceneData> scene;
    std::shared_ptr<AsyncOperation> operation;
};

std::shared_ptr<SceneData> MakePersistent() {
    auto data = std::make_shared<SceneData>();
    data->name = "DontDestroyOnLoad";
    data->loaded = true;
    data->persistent = true;
    return data;
}

struct SceneState {
    std::vector<std::string> buildList;
    // std::less<> lets find take a string_view without building a string.
    std::map<std::string, SceneBuilder, std::less<>> builders;
    // In load order; the first one takes over when the active scene goes.
    std::vector<std::shared_ptr<SceneData>> loaded;
    std::shared_ptr<SceneData> persistent = MakePersistent();
    std::shared_ptr<SceneData> active;
    std::vector<PendingLoad> loads;
    std::vector<PendingUnload> unloads;
    // Set only while a builder runs; takes precedence over the active scene.
    SceneData* building = nullptr;
    Event<Scene, LoadSceneMode> sceneLoaded;
    Event<Scene> sceneUnloaded;
    Event<Scene, Scene> activeSceneChanged;
};

SceneState& State() {
    // Constructed on first use, so calls made during static initialisation also find it ready.
    static SceneState state;
    return state;
}

void SetActive(std::shared_ptr<SceneData> data) {
    auto& s = State();
    if (s.active == data) return;
    // Taken before the change so that listeners get both scenes. Either handle may be empty, when
    // there was no active scene or none is left.
    Scene previous(s.active);
    s.active = std::move(data);
    s.activeSceneChanged.Invoke(previous, Scene(s.active));
}

void DestroyRoots(SceneData& data) {
    // Weak references are collected first, because destroying one root may change the list or free
    // another root, which then reads as none.
    std::vector<Ref<GameObject>> roots;
    for (auto& root : data.roots) roots.emplace_back(root.get());
    for (auto& root : roots) {
        if (root) World::DestroyNow(root.Get());
    }
}

// Frees a loaded scene's objects (with their callbacks) and forgets the scene.
void DestroyScene(const std::shared_ptr<SceneData>& data) {
    auto& s = State();
    DestroyRoots(*data);
    data->loaded = false;
    data->unloading = false;
    // `data` must not refer to an element of `loaded`, since this erase would change it under the
    // function; callers pass copies. The scene leaves the list before a successor is picked, so it
    // cannot be chosen again.
    std::erase(s.loaded, data);
    if (s.active == data) SetActive(s.loaded.empty() ? nullptr : s.loaded.front());
    s.sceneUnloaded.Invoke(Scene(data));
}

Scene Build(const std::string& name, LoadSceneMode mode) {
    auto& s = State();
    auto builder = s.builders.find(name);
    if (mode == LoadSceneMode::Single) {
        // A copy, because DestroyScene erases from `loaded`. The active scene passes along as they
        // go: with A active and B loaded, listeners hear A to B, B to none, then none to the new
        // scene.
        auto old = s.loaded;
        for (auto& scene : old) DestroyScene(scene);
    }
    auto data = std::make_shared<SceneData>();
    data->name = name;
    data->buildIndex = SceneManager::GetBuildIndexByName(name);
    // Marked loaded and listed before the builder runs, so the builder can find the scene and
    // GameObject::Create accepts its handle.
    data->loaded = true;
    s.loaded.push_back(data);
    if (mode == LoadSceneMode::Single || !s.active) SetActive(data);
    Scene scene(data);
    {
        World::BuildScope scope;
        // Remembered because a builder may itself load a scene; afterwards new objects go to the
        // outer scene again.
        SceneData* outer = s.building;
        s.building = data.get();
        if (builder != s.builders.end() && builder->second) builder->second(scene);
        s.building = outer;
    }
    // Sent after the build scope has closed, so listeners get the finished scene.
    s.sceneLoaded.Invoke(scene, mode);
    return scene;
}

std::shared_ptr<AsyncOperation> FailedOperation() {
    auto operation = std::make_shared<AsyncOperation>();
    operation->Fail();
    return operation;
}

}  // namespace

void SceneManager::SetBuildList(std::vector<std::string> names) {
    State().buildList = std::move(names);
}

int SceneManager::SceneCountInBuildSettings() {
    return static_cast<int>(State().buildList.size());
}

std::string SceneManager::GetSceneNameByBuildIndex(int buildIndex) {
    auto& list = State().buildList;
    // Out of range gives an empty name, which the load by index treats as not in the list.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) return {};
    return list[buildIndex];
}

int SceneManager::GetBuildIndexByName(std::string_view name) {
    auto& list = State().buildList;
    auto it = std::find(list.begin(), list.end(), name);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
    // Registering a name again replaces its builder.
    State().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) {
    auto& builders = State().builders;
    return builders.find(name) != builders.end();
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name,
                                                             LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded: it is not registered");
        return FailedOperation();
    }
    auto operation = std::make_shared<AsyncOperation>();
    // The name is copied, since the request outlives the caller's view.
    State().loads.push_back(PendingLoad{std::string(name), mode, operation});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    std::string name = GetSceneNameByBuildIndex(buildIndex);
    if (name.empty()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded: it is not in the build list");
        return FailedOperation();
    }
    return LoadSceneAsync(name, mode);
}

Scene SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded: it is not registered");
        return Scene();
    }
    return Build(std::string(name), mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    return UnloadSceneAsync(GetSceneByName(name));
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    auto& s = State();
    // Compared by address, so an empty handle matches nothing and ends in the warning below.
    auto it = std::find_if(s.loaded.begin(), s.loaded.end(),
                           [&](auto& d) { return d.get() == scene.Data(); });
    if (it == s.loaded.end() || (*it)->unloading) {
        Log::Warning("Unload of scene '" + scene.Name() + "' ignored: it is not loaded");
        return FailedOperation();
    }
    // Scenes already waiting to unload do not count. With A and B loaded and B marked, a request
    // for A finds one staying and is refused.
    auto staying =
        std::count_if(s.loaded.begin(), s.loaded.end(), [](auto& d) { return !d->unloading; });
    if (staying <= 1) {
        Log::Warning("Unload of scene '" + scene.Name() + "' refused: it is the last loaded scene");
        return FailedOperation();
    }
    (*it)->unloading = true;
    auto operation = std::make_shared<AsyncOperation>();
    s.unloads.push_back(PendingUnload{*it, operation});
    return operation;
}

Scene SceneManager::GetActiveScene() {
    auto& s = State();
    if (!s.active) {
        if (s.loaded.empty()) {
            // Objects made before any load (tests, start-up) need a home.
            auto data = std::make_shared<SceneData>();
            data->name = "Untitled";
            data->loaded = true;
            // Added without Build, so no sceneLoaded event is sent and the build index stays -1.
            s.loaded.push_back(data);
        }
        SetActive(s.loaded.front());
    }
    return Scene(s.active);
}

bool SceneManager::SetActiveScene(Scene scene) {
    auto& s = State();
    // The persistent scene is not in this list and therefore cannot become active.
    auto it = std::find_if(s.loaded.begin(), s.loaded.end(),
                           [&](auto& d) { return d.get() == scene.Data(); });
    if (it == s.loaded.end()) {
        Log::Warning("SetActiveScene: scene '" + scene.Name() + "' is not loaded");
        return false;
    }
    SetActive(*it);
    return true;
}

int SceneManager::SceneCount() {
    return static_cast<int>(State().loaded.size());
}

Scene SceneManager::GetSceneAt(int index) {
    auto& loaded = State().loaded;
    if (index < 0 || index >= static_cast<int>(loaded.size())) return Scene();
    return Scene(loaded[index]);
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    for (auto& d : State().loaded) {
        if (d->name == name) return Scene(d);
    }
    return Scene();
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (auto& d : State().loaded) {
        // Scenes outside the build list all carry -1, so a negative index must not match them.
        if (d->buildIndex == buildIndex && buildIndex >= 0) return Scene(d);
    }
    return Scene();
}

Scene SceneManager::PersistentScene() {
    return Scene(State().persistent);
}

std::vector<Scene> SceneManager::AllScenes() {
    auto& s = State();
    // A list of handles of its own, so callers may load or unload while going through it. The
    // persistent scene comes last.
    std::vector<Scene> out;
    out.reserve(s.loaded.size() + 1);
    for (auto& d : s.loaded) out.emplace_back(d);
    out.emplace_back(s.persistent);
    return out;
}

Event<Scene, LoadSceneMode>& SceneManager::SceneLoaded() {
    return State().sceneLoaded;
}
Event<Scene>& SceneManager::SceneUnloaded() {
    return State().sceneUnloaded;
}
Event<Scene, Scene>& SceneManager::ActiveSceneChanged() {
    return State().activeSceneChanged;
}

void SceneManager::ProcessLoads() {
    auto& s = State();
    if (s.loads.empty()) return;
    // Loads asked for while these build wait for the next frame.
    auto loads = std::move(s.loads);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    s.loads.clear();
    // Runs in the order of the requests; a Single load therefore also destroys scenes built
    // earlier in the same batch.
    for (auto& load : loads) {
        load.operation->SetProgress(0.9f);
        Build(load.name, load.mode);
        load.operation->Finish();
    }
}

void SceneManager::ProcessUnloads() {
    auto& s = State();
    // Unlike loads, unloads requested during this work are handled in the same call.
    while (!s.unloads.empty()) {
        auto unloads = std::move(s.unloads);
        s.unloads.clear();
        for (auto& unload : unloads) {
            // A Single load may have destroyed the scene since the request; the operation finishes
            // all the same.
            if (unload.scene->loaded) DestroyScene(unload.scene);
            unload.operation->Finish();
        }
        World::FlushDestroys();
    }
}

bool SceneManager::IsLoadPending(std::string_view name) {
    // Requests that ProcessLoads has already taken no longer count, even those not built yet.
    for (const auto& load : State().loads) {
        if (load.name == name) return true;
    }
    return false;
}

SceneData* SceneManager::TargetForNewObjects() {
    auto& s = State();
    // Without a running build this may create the "Untitled" scene, so the result is not null.
    return s.building ? s.building : GetActiveScene().Data();
}

void SceneManager::Reset() {
    auto& s = State();
    s.loads.clear();
    s.unloads.clear();
    auto loaded = s.loaded;
    // Scenes go while listeners are still attached, so they hear each unload; the events are
    // cleared at the end.
    for (auto& scene : loaded) DestroyScene(scene);
    DestroyRoots(*s.persistent);
    World::FlushDestroys();
    World::Clear();
    // Code run during the teardown may have brought in another scene, for instance by creating an
    // object with no parent.
    s.loaded.clear();
    s.active.reset();
    s.persistent = MakePersistent();
    s.buildList.clear();
    s.builders.clear();
    s.building = nullptr;
    s.sceneLoaded.Clear();
    s.sceneUnloaded.Clear();
    s.activeSceneChanged.Clear();
}

}  // namespace engine
