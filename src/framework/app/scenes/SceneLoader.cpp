#include "framework/app/scenes/SceneLoader.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "engine/log/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "framework/app/scenes/SceneParams.h"

namespace corvane {

const engine::Color SceneLoader::FadeColor{0.0f, 0.0f, 0.0f, 1.0f};
std::function<void()> SceneLoader::OnSceneLoaded;
std::string SceneLoader::sceneToLoad1;
std::string SceneLoader::sceneToLoad2;
DataTablePtr SceneLoader::_data;

namespace {

// Shortest text that reads back as the same number, like the runtime's default formatting.
std::string SecondsText(double seconds) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, seconds);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string SceneLoader::GetSceneName(int index) {
    return engine::SceneManager::GetSceneNameByBuildIndex(index);
}

void SceneLoader::LoadScene(int indexScene, DataTablePtr data) {
    LoadScene(GetSceneName(indexScene), std::move(data));
}

void SceneLoader::LoadScene(const std::string& loadScene, DataTablePtr data) {
    LoadScenes(loadScene, "", std::move(data));
}

void SceneLoader::LoadScenes(const std::string& loadScene1, const std::string& loadScene2,
                             DataTablePtr data) {
    _data = std::move(data);
    sceneToLoad1 = loadScene1;
    sceneToLoad2 = loadScene2;
    engine::SceneManager::LoadSceneAsync(SCENE_LOADER_NAME, engine::LoadSceneMode::Additive);
}

void SceneLoader::SetSceneData(const engine::Scene& scene) {
    if (!_data) return;
    DataTablePtr data = std::move(_data);
    _data = nullptr;
    for (engine::GameObject* root : scene.GetRootGameObjects()) {
        for (SceneParams* params : root->GetComponentsInChildren<SceneParams>(false)) {
            if (!params->OnSetData.Empty()) params->SetData(data);
        }
    }
}

void SceneLoader::Start() {
    _coverAlpha = 0.0f;
    StartCoroutine([this] { return LoadRoutine(sceneToLoad1, sceneToLoad2); });
}

engine::Task SceneLoader::Fade(float to) {
    // The cover moves in real time, so a paused game still sees it fade.
    float from = _coverAlpha;
    float elapsed = 0.0f;
    while (elapsed < _fadeDuration) {
        co_await engine::NextFrame();
        elapsed += engine::Time::UnscaledDeltaTime();
        float t = std::min(1.0f, elapsed / _fadeDuration);
        _coverAlpha = from + (to - from) * t;
    }
    _coverAlpha = to;
}

engine::Task SceneLoader::LoadRoutine(std::string target, std::string second) {
    co_await engine::NextFrame();

    _fade = StartCoroutine([this] { return Fade(1.0f); });
    co_await engine::WaitForSeconds(_fadeDuration);
    // Nothing may change behind a half-drawn cover, whatever the time scale did to the wait.
    StopCoroutine(_fade);
    _coverAlpha = 1.0f;

    std::vector<std::string> old;
    for (int i = 0; i < engine::SceneManager::SceneCount(); ++i) {
        engine::Scene scene = engine::SceneManager::GetSceneAt(i);
        if (scene.Name() != SCENE_LOADER_NAME) old.push_back(scene.Name());
    }
    for (const std::string& name : old) engine::SceneManager::UnloadSceneAsync(name);

    double start = engine::Time::RealtimeSinceStartup();
    operation = engine::SceneManager::LoadSceneAsync(target, engine::LoadSceneMode::Additive);
    if (!second.empty()) {
        engine::SceneManager::LoadSceneAsync(second, engine::LoadSceneMode::Additive);
    }
    while (!operation->IsDone()) {
        if (operation->Failed()) {
            // Nothing to show: the cover stays, as there is no scene to uncover.
            engine::Log::Error("SceneLoader: cannot load scene '" + target + "'");
            co_return;
        }
        if (operation->Progress() != lastProgress) lastProgress = operation->Progress();
        co_await engine::NextFrame();
    }

    engine::Log::Info("time to load scene '" + target +
                      "' = " + SecondsText(engine::Time::RealtimeSinceStartup() - start));
    engine::Scene loaded = engine::SceneManager::GetSceneByName(target);
    engine::SceneManager::SetActiveScene(loaded);
    SetSceneData(loaded);
    co_await engine::WaitForSeconds(_waitOnLoadEnd);

    _fade = StartCoroutine([this] { return Fade(0.0f); });
    co_await engine::WaitForSeconds(_fadeDuration);
    StopCoroutine(_fade);
    _coverAlpha = 0.0f;

    if (auto callback = std::move(OnSceneLoaded)) {
        OnSceneLoaded = nullptr;
        callback();
    }
    engine::SceneManager::UnloadSceneAsync(SCENE_LOADER_NAME);
}

}  // namespace corvane
