/*
 * Drives scene loading and unloading from a build list of four names, each with a builder that
 * creates one root object named after its scene. An asynchronous request returns an operation that
 * a later Frame() completes, or that reads as failed if the request was refused. The tests compare
 * that operation with the scene handles, the objects found and the captured log. The list and the
 * builders are set again before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Reports its destruction through an int outside itself, because the component is gone by the time
// the test reads the count. The int must outlive the component; with a null pointer nothing is
// counted.
class Counter : public Component {
public:
    int* destroyed = nullptr;
    void OnDestroy() override {
        if (destroyed) ++*destroyed;
    }
};

class SceneManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        // GoogleTest calls only the most derived SetUp, so the base one runs only because of this
        // call.
        EngineFixture::SetUp();
        SceneManager::SetBuildList({"Start", "Loader", "Menu", "Game"});
        for (const char* name : {"Start", "Loader", "Menu", "Game"}) {
            // The builder runs after the loop has ended, so it captures the name by value; the
            // literal it points to lives as long as the program.
            SceneManager::RegisterScene(
                name, [name](Scene&) { GameObject::Create(std::string(name) + "Root"); });
        }
    }
};

TEST_F(SceneManagerTest, BuildListMapsIndicesAndNames) {
    EXPECT_EQ(SceneManager::SceneCountInBuildSettings(), 4);
    EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(2), "Menu");
    // Four scenes have indices 0 to 3, so 4 is the first one past the end. Misses answer with an
    // empty name or with -1.
    EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(4), "");
    EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(-1), "");
    EXPECT_EQ(SceneManager::GetBuildIndexByName("Game"), 3);
    EXPECT_EQ(SceneManager::GetBuildIndexByName("Nowhere"), -1);
}

TEST_F(SceneManagerTest, AdditiveLoadCompletesNextFrameAndUnloadFreesItsObjects) {
    Scene start = SceneManager::LoadScene("Start");
    std::vector<std::pair<std::string, LoadSceneMode>> loaded;
    // Noting each call in a list lets the check below see that the event came exactly once.
    SceneManager::SceneLoaded().Subscribe(
        [&](Scene s, LoadSceneMode mode) { loaded.emplace_back(s.Name(), mode); });

    auto op = SceneManager::LoadSceneAsync(3, LoadSceneMode::Additive);
    // The request is only queued so far: no progress, and no loaded scene until the frame has run.
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(op->Progress(), 0.0f);
    EXPECT_FALSE(SceneManager::GetSceneByName("Game").IsLoaded());
    Frame();
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(loaded, (decltype(loaded){{"Game", LoadSceneMode::Additive}}));
    Scene game = SceneManager::GetSceneByName("Game");
    EXPECT_EQ(game.BuildIndex(), 3);
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene(), start);  // additive keeps the active scene
    ASSERT_EQ(game.RootCount(), 1u);
    EXPECT_EQ(GameObject::Find("GameRoot")->GetScene(), game);

    int destroyed = 0;
    Ref<GameObject> gameRoot = game.GetRootGameObjects()[0];
    gameRoot->AddComponent<Counter>()->destroyed = &destroyed;
    // Game is made active so that unloading it must also hand the active role back to Start.
    EXPECT_TRUE(SceneManager::SetActiveScene(game));
    auto unload = SceneManager::UnloadSceneAsync("Game");
    EXPECT_TRUE(gameRoot);  // at the end of the frame
    Frame();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_TRUE(gameRoot == nullptr);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(game.IsLoaded());
    EXPECT_EQ(game.RootCount(), 0u);  // the old handle stays safe
    EXPECT_EQ(SceneManager::GetActiveScene(), start);
}

TEST_F(SceneManagerTest, PersistentObjectsSurviveASingleLoad) {
    SceneManager::LoadScene("Start");
    auto* keeper = GameObject::Create("Keeper");
    auto* keeperChild = GameObject::Create("KeeperChild", keeper);
    // Moves Keeper, and KeeperChild with it, into the persistent scene, which a single load leaves
    // alone.
    GameObject::DontDestroyOnLoad(keeper);
    Ref<GameObject> keeperRef = keeper;
    Ref<GameObject> plain = GameObject::Create("Plain");
    {
        LogCapture log;
        GameObject::DontDestroyOnLoad(keeperChild);  // only roots can be kept
        EXPECT_EQ(log.CountContaining(LogLevel::Warning, "only works for root objects"), 1);
    }

    SceneManager::LoadSceneAsync("Menu", LoadSceneMode::Single);
    Frame();
    EXPECT_TRUE(keeperRef);
    EXPECT_TRUE(plain == nullptr);
    // The persistent scene is not counted: Keeper still lives in it, yet the count is 1.
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Menu");
    EXPECT_EQ(keeper->GetScene(), SceneManager::PersistentScene());
    EXPECT_EQ(GameObject::Find("Keeper/KeeperChild"), keeperChild);
    EXPECT_EQ(GameObject::Find("StartRoot"), nullptr);
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
}

TEST_F(SceneManagerTest, BadRequestsAreRefusedWithALogLine) {
    SceneManager::LoadScene("Start");
    LogCapture log;
    // Four refusals: a name not in the list, an index past 3, the only loaded scene, and a scene
    // that is not loaded. The loads log errors and the unloads warnings, hence two of each below.
    auto unknown = SceneManager::LoadSceneAsync("Nowhere");
    auto badIndex = SceneManager::LoadSceneAsync(9);
    auto last = SceneManager::UnloadSceneAsync("Start");
    auto notLoaded = SceneManager::UnloadSceneAsync("Game");
    Frames(3);
    for (auto& op : {unknown, badIndex, last, notLoaded}) {
        EXPECT_TRUE(op->Failed());
        // Failed and done are separate ends, so a caller that waits for IsDone() alone would keep
        // waiting on a refused request.
        EXPECT_FALSE(op->IsDone());
    }
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "couldn't be loaded"), 2);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "Unload of scene"), 2);
    EXPECT_TRUE(SceneManager::GetSceneByName("Start").IsLoaded());
    // The direct load reports refusal through an invalid handle. It comes after the log counts, so
    // a line it logs cannot change them.
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere").IsValid());
}

}  // namespace
}  // namespace engine
