// Every scene change: the caller names the target; the small scene "Loader" is loaded on top,
// covers the screen, unloads every other scene, loads the target additively, hands the
// parameters to the target's SceneParams, uncovers, runs OnSceneLoaded once and unloads its own
// scene. A change asked for while one runs waits for it (in order), so one loader runs at a time.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/routine/Task.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "framework/app/scenes/DataTable.h"

namespace corvane {

class SceneLoader : public engine::Component {
public:
    static constexpr const char* SCENE_LOADER_NAME = "Loader";
    static const engine::Color FadeColor;

    // Run once after the next load has finished, then cleared.
    static std::function<void()> OnSceneLoaded;

    static void LoadScene(int indexScene, DataTablePtr data = nullptr);
    static void LoadScene(const std::string& loadScene, DataTablePtr data = nullptr);
    static void LoadScenes(const std::string& loadScene1, const std::string& loadScene2,
                           DataTablePtr data = nullptr);

    // Hands the waiting parameters to the scene's active SceneParams; then forgets them.
    static void SetSceneData(const engine::Scene& scene);

    // Scene name of a build index: the build list holds the names.
    static std::string GetSceneName(int index);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    float CoverAlpha() const { return _coverAlpha; }
    float LastProgress() const { return lastProgress; }
    void SetTimings(float fadeDuration, float waitOnLoadEnd) {
        _fadeDuration = fadeDuration;
        _waitOnLoadEnd = waitOnLoadEnd;
    }

private:
    // This loader's change is over: the next waiting one starts.
    void Finish();
    engine::Task LoadRoutine(std::string target, std::string second);
    engine::Task Fade(float to);

    static std::string sceneToLoad1;
    static std::string sceneToLoad2;
    static DataTablePtr _data;

    float _waitOnLoadEnd = 0.2f;
    float _fadeDuration = 0.2f;
    float _coverAlpha = 0.0f;
    float lastProgress = 0.0f;
    std::shared_ptr<engine::AsyncOperation> operation;
    engine::Coroutine _fade;
};

}  // namespace corvane
