#include "framework/app/scenes/SceneLoader.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <vector>

#include "engine/log/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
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

// One scene change asked for while another runs; they run in the order asked.
struct Request {
    std::string scene1;
    std::string scene2;
    DataTablePtr data;
};

std::deque<Request>& Waiting() {
    static std::deque<Request> waiting;
    return waiting;
}

// The loader running a change; none once it has finished or been freed.
engine::Ref<SceneLoader>& Running() {
    static engine::Ref<SceneLoader> running;
    return running;
}

// A change is under way from its request until its loader has finished (or failed). Read from
// the scenes themselves, so a reset of every scene leaves nothing busy behind.
bool Busy() {
    return engine::SceneManager::IsLoadPending(SceneLoader::SCENE_LOADER_NAME) ||
           Running().IsAlive();
}

void Begin(Request request, std::string& scene1, std::string& scene2, DataTablePtr& data) {
    data = std::move(request.data);
    scene1 = std::move(request.scene1);
    scene2 = std::move(request.scene2);
    engine::SceneManager::LoadSceneAsync(SceneLoader::SCENE_LOADER_NAME,
                                         engine::LoadSceneMode::Additive);
}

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
    Request request{loadScene1, loadScene2, std::move(data)};
    // A finishing loader starts the next waiting change, so with none busy nothing waits: what
    // is left came from before a reset.
    if (!Busy()) Waiting().clear();
    if (Busy()) {
        // Two loaders at once would leave two targets loaded and a stale cover on top.
        engine::Log::Info("SceneLoader: a scene change is running; '" + loadScene1 +
                          "' follows it");
        Waiting().push_back(std::move(request));
        return;
    }
    Begin(std::move(request), sceneToLoad1, sceneToLoad2, _data);
}

void SceneLoader::Finish() {
    if (Running().Get() != this) return;
    Running().Reset();
    if (Waiting().empty()) return;
    Request next = std::move(Waiting().front());
    Waiting().pop_front();
    Begin(std::move(next), sceneToLoad1, sceneToLoad2, _data);
}

void SceneLoader::OnDestroy() {
    // Freed before it finished: only a reset or the end of the run does that, and the waiting
    // changes go with it.
    if (Running().Get() != this) return;
    Running().Reset();
    Waiting().clear();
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

void SceneLoader::Awake() {
    // From its build on, so a request made while its scene starts waits for it too.
    Running() = this;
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

    // Every other scene, a loader left by a failed load included: by handle, not by name.
    const engine::Scene own = gameObject()->GetScene();
    std::vector<engine::Scene> old;
    for (int i = 0; i < engine::SceneManager::SceneCount(); ++i) {
        engine::Scene scene = engine::SceneManager::GetSceneAt(i);
        if (!(scene == own)) old.push_back(scene);
    }
    for (const engine::Scene& scene : old) engine::SceneManager::UnloadSceneAsync(scene);

    double start = engine::Time::RealtimeSinceStartup();
    operation = engine::SceneManager::LoadSceneAsync(target, engine::LoadSceneMode::Additive);
    if (!second.empty()) {
        engine::SceneManager::LoadSceneAsync(second, engine::LoadSceneMode::Additive);
    }
    while (!operation->IsDone()) {
        if (operation->Failed()) {
            // Nothing to show: the cover stays, as there is no scene to uncover; a later
            // change may still run.
            engine::Log::Error("SceneLoader: cannot load scene '" + target + "'");
            Finish();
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
    // Its own scene, not the first one of that name.
    engine::SceneManager::UnloadSceneAsync(gameObject()->GetScene());
    Finish();
}

}  // namespace corvane
