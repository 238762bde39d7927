// SceneManager: the build list (index to name), the scene builders registered by the app,
// loading (single or additive, asynchronous: a requested scene is built at the start of the
// next frame), unloading (at the end of the frame), the active scene and the persistent scene
// that holds the objects kept across scene changes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

// Fills a fresh scene with its objects; objects created without a parent land in it.
using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
public:
    // Build list: index 0 is the start scene.
    static void SetBuildList(std::vector<std::string> names);
    static int SceneCountInBuildSettings();
    // Empty when the index is outside the build list.
    static std::string GetSceneNameByBuildIndex(int buildIndex);
    // -1 when the name is not in the build list.
    static int GetBuildIndexByName(std::string_view name);

    static void RegisterScene(std::string name, SceneBuilder builder);
    static bool IsRegistered(std::string_view name);

    // Asks for a load; the scene is built at the start of the next frame. An unknown name logs
    // an error and gives an operation that reports Failed() and never completes.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(
        std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(
        int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads at once (start-up, tests); an invalid Scene when the name is unknown.
    static Scene LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // The scene's objects are destroyed at the end of the frame. Unloading the last loaded
    // scene is refused with a warning (there must always be a scene for new objects).
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    // A load of that scene was asked for and has not been built yet.
    static bool IsLoadPending(std::string_view name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);

    // Where objects created without a parent go. Never invalid: an empty scene is made when
    // nothing is loaded yet.
    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    // Loaded scenes, in load order; the persistent scene is not among them.
    static int SceneCount();
    static Scene GetSceneAt(int index);
    static Scene GetSceneByName(std::string_view name);
    static Scene GetSceneByBuildIndex(int buildIndex);
    static Scene PersistentScene();
    // The loaded scenes and then the persistent scene.
    static std::vector<Scene> AllScenes();

    static Event<Scene, LoadSceneMode>& SceneLoaded();
    static Event<Scene>& SceneUnloaded();
    static Event<Scene, Scene>& ActiveSceneChanged();

    // Frame loop: builds requested scenes (start of frame); frees unloaded scenes (end).
    static void ProcessLoads();
    static void ProcessUnloads();

    // Destroys every scene and persistent object (with callbacks) and forgets the build list,
    // builders and subscribers: a clean engine for the next test.
    static void Reset();

    // The scene that objects created without a parent go to right now.
    static SceneData* TargetForNewObjects();
};

}  // namespace engine
