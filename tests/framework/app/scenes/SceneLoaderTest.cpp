#include <gtest/gtest.h>

#include <algorithm>

#include "engine/EngineFixture.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "framework/app/scenes/SceneLoader.h"
#include "framework/app/scenes/SceneParams.h"

namespace corvane {
namespace {

class SceneLoaderTest : public engine::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SceneLoader::OnSceneLoaded = nullptr;
        engine::SceneManager::SetBuildList({"Start", "Loader", "Menu", "Game"});
        engine::SceneManager::RegisterScene(
            "Start", [](engine::Scene&) { engine::GameObject::Create("StartRoot"); });
        engine::SceneManager::RegisterScene("Loader", [this](engine::Scene&) {
            loader = engine::GameObject::Create("Loader")->AddComponent<SceneLoader>();
        });
        engine::SceneManager::RegisterScene(
            "Menu", [](engine::Scene&) { engine::GameObject::Create("MenuRoot"); });
        // The game scene takes its parameters, once on an active object and once on an
        // inactive one that must not hear them.
        engine::SceneManager::RegisterScene("Game", [this](engine::Scene&) {
            auto* root = engine::GameObject::Create("GameRoot");
            auto* params = engine::GameObject::Create("View", root)->AddComponent<SceneParams>();
            params->OnSetData.Subscribe([this](DataTablePtr data) {
                received.push_back(data);
                coverWhenReceived = loader->CoverAlpha();
            });
            auto* hidden = engine::GameObject::Create("Hidden", root);
            hidden->AddComponent<SceneParams>()->OnSetData.Subscribe(
                [this](DataTablePtr data) { received.push_back(data); });
            hidden->SetActive(false);
        });
        engine::SceneManager::LoadScene("Start");
    }
    void TearDown() override {
        SceneLoader::OnSceneLoaded = nullptr;
        EngineFixture::TearDown();
    }
    std::vector<std::string> Loaded() const {
        std::vector<std::string> names;
        for (int i = 0; i < engine::SceneManager::SceneCount(); ++i) {
            names.push_back(engine::SceneManager::GetSceneAt(i).Name());
        }
        return names;
    }

    SceneLoader* loader = nullptr;
    std::vector<DataTablePtr> received;
    float coverWhenReceived = -1.0f;
};

TEST_F(SceneLoaderTest, GameSceneGetsTheCallersTableWhileCoveredThenTheLoaderLeaves) {
    engine::LogCapture log;
    auto data = std::make_shared<engine::DataTable>();
    data->Set("gameParams", 7);
    int loadedCalls = 0;
    SceneLoader::OnSceneLoaded = [&] {
        ++loadedCalls;
        EXPECT_EQ(loader->CoverAlpha(), 0.0f);
    };
    SceneLoader::LoadScene(3, data);
    Frames(60);  // 0.2 + 0.2 + 0.2 s and the frames between: well within one second
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], data);  // the same table, not a copy
    EXPECT_EQ(coverWhenReceived, 1.0f);
    EXPECT_EQ(loadedCalls, 1);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Game"}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), "Game");
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Info, "time to load scene 'Game' = "), 1);

    // A second load neither re-runs the callback nor hands out the old table.
    SceneLoader::LoadScene(2);
    Frames(60);
    EXPECT_EQ(loadedCalls, 1);
    EXPECT_EQ(received.size(), 1u);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Menu"}));
}

TEST_F(SceneLoaderTest, ChangeTakesItsThreeWaitsInGameTime) {
    SceneLoader::LoadScene(2);
    // Loader built (1), one frame (2), fade 0.2 s (12 frames), target built, 0.2 s, 0.2 s.
    Frames(30);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Loader", "Menu"}));
    Frames(20);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Menu"}));
}

TEST_F(SceneLoaderTest, StoppedGameTimeHoldsTheLoaderWhileTheCoverStillFades) {
    engine::Time::SetTimeScale(0.0f);
    SceneLoader::LoadScene(2);
    Frames(120);
    EXPECT_EQ(loader->CoverAlpha(), 1.0f);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Start", "Loader"}));
    engine::Time::SetTimeScale(1.0f);
    Frames(60);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Menu"}));
}

TEST_F(SceneLoaderTest, UnknownTargetLeavesTheCoverUpWithAnError) {
    engine::LogCapture log;
    SceneLoader::LoadScene("Nowhere");
    Frames(60);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Loader"}));
    EXPECT_EQ(loader->CoverAlpha(), 1.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SceneLoader: cannot load scene 'Nowhere'"));
}

// Requests that come while a change runs (the same frame, or later in the change) wait their
// turn: one loader at a time, each target loaded once, no loader left behind to eat taps.
TEST_F(SceneLoaderTest, ARequestWhileAChangeRunsWaitsForIt) {
    struct Case {
        const char* name;
        int laterFrames;  // frames between the two requests
    };
    for (const Case& c :
         {Case{"same frame", 0}, Case{"during the fade", 5}, Case{"while the target loads", 14}}) {
        SCOPED_TRACE(c.name);
        engine::SceneManager::LoadScene("Start");
        engine::LogCapture log;
        auto data = std::make_shared<engine::DataTable>();
        received.clear();
        SceneLoader::LoadScene(2);
        Frames(c.laterFrames);
        SceneLoader::LoadScene(3, data);
        int most = 0;
        for (int i = 0; i < 150; ++i) {
            Frame();
            int loaders = 0;
            for (const std::string& name : Loaded()) loaders += name == "Loader" ? 1 : 0;
            most = std::max(most, loaders);
        }
        EXPECT_EQ(most, 1);
        EXPECT_EQ(Loaded(), (std::vector<std::string>{"Game"}));
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0], data);
        EXPECT_EQ(log.CountContaining(engine::LogLevel::Info, "'Game' follows it"), 1);
    }
}

// After a failed change the next one still runs, and it takes the stale cover away.
TEST_F(SceneLoaderTest, AChangeAfterAFailedOneRunsAndRemovesTheStaleCover) {
    SceneLoader::LoadScene("Nowhere");
    Frames(60);
    SceneLoader::LoadScene(2);
    Frames(60);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Menu"}));
}

}  // namespace
}  // namespace corvane
