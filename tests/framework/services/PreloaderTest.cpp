/*
 * Checks the start-up chain that initialises services one after another and moves on to the menu
 * once both the services and the logo are done. Each fake service completes inside its own Init,
 * so the whole chain runs nested within a single frame. The tests build the objects, step frames,
 * and compare log lines, completion order and whether the loading scene was opened.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "framework/app/scenes/SceneLoader.h"
#include "framework/services/Preloader.h"
#include "framework/services/ServiceFixture.h"

namespace corvane {
namespace {

// Completes inside its own Init, as every service of the game does; records the order in
// which the services set their flag and raise OnInitComplete.
class FakeService : public BaseService {
public:
    // The base Init receives the callback, so it has to run before InitComplete reports the
    // result. The success flag is read at this moment, which lets a test change it after Build.
    void Init(AppData* appData, CompleteCallback callback) override {
        BaseService::Init(appData, std::move(callback));
        InitComplete(success);
    }
    bool success = true;
};

class PreloaderTest : public testing::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        engine::SceneManager::SetBuildList({"Start", "Loader", "Menu", "Game"});
        for (const char* name : {"Start", "Menu", "Game"}) {
            engine::SceneManager::RegisterScene(name, [](engine::Scene&) {});
        }
        // The menu is reached through this scene, so it gets a real SceneLoader while the others
        // can stay empty.
        engine::SceneManager::RegisterScene("Loader", [](engine::Scene&) {
            engine::GameObject::Create("Loader")->AddComponent<SceneLoader>();
        });
        engine::SceneManager::LoadScene("Start");
    }

    // Creates the services in the given order and hands them to the Preloader with the logo.
    // Nothing starts here; the chain begins only when frames run. Each name is captured as a bare
    // pointer, so callers must pass strings that outlive the services, such as literals.
    Preloader* Build(std::vector<const char*> names, float logoSeconds) {
        std::vector<BaseService*> services;
        for (const char* name : names) {
            auto* service = engine::GameObject::Create(name)->AddComponent<FakeService>();
            service->OnInitComplete.Subscribe(
                [this, name](AppData*) { completed.push_back(name); });
            services.push_back(service);
        }
        auto* logo = engine::GameObject::Create("Logo")->AddComponent<LogoView>();
        logo->SetDuration(logoSeconds);
        auto* preloader = engine::GameObject::Create("Preloader")->AddComponent<Preloader>();
        preloader->Configure(logo, &_appData, services);
        return preloader;
    }
    // The loading scene being open is taken as the sign that the menu was requested.
    bool MenuRequested() const { return engine::SceneManager::GetSceneByName("Loader").IsLoaded(); }

    std::vector<std::string> completed;
};

TEST_F(PreloaderTest, ServicesStartNestedInOrderOneFrameAfterTheScene) {
    engine::LogCapture log;
    Build({"AppService", "ResourcesService"}, 0.0f);
    Frame();  // the scene's first frame: the routine waits one frame
    EXPECT_TRUE(log.Texts(engine::LogLevel::Info).empty());
    Frame();
    // The full list is compared, so the order, the repeated start lines and the spacing inside
    // each line all matter. The second service starts only after the first has logged its finish.
    EXPECT_EQ(log.Texts(engine::LogLevel::Info),
              (std::vector<std::string>{
                  "Start init service: AppService", "Start init service: AppService",
                  "End init service: AppService   success = True",
                  "Finish init service: AppService     success = True",
                  "Start init service: ResourcesService", "Start init service: ResourcesService",
                  "End init service: ResourcesService   success = True",
                  "Finish init service: ResourcesService     success = True",
                  "Preloader.EndInitServices"}));
    // The nesting unwinds from the last service to the first.
    EXPECT_EQ(completed, (std::vector<std::string>{"ResourcesService", "AppService"}));
    EXPECT_FALSE(MenuRequested());  // the logo has not ended
}

TEST_F(PreloaderTest, LogoEndingFirstOrLastRequestsTheMenuOnce) {
    struct Case {
        float logoSeconds;
        std::vector<const char*> services;
    };
    for (const Case& c : std::vector<Case>{{0.01f, {"A", "B"}}, {0.5f, {"A"}}, {0.5f, {}}}) {
        // GoogleTest also calls SetUp before the body and TearDown after it. With these extra
        // calls for each case, both must cope with running twice in a row.
        SetUp();
        engine::LogCapture log;
        Build(c.services, c.logoSeconds);
        // Forty frames are about 0.67 s at 60 a second, enough for the 0.5 s logo to end.
        Frames(40);
        EXPECT_TRUE(MenuRequested()) << c.logoSeconds;
        // Exact counts catch a second completion. The case with no services must still log the end
        // of the service stage once.
        EXPECT_EQ(log.Count(engine::LogLevel::Info, "Preloader.OnLogoComplete"), 1);
        EXPECT_EQ(log.Count(engine::LogLevel::Info, "Preloader.EndInitServices"), 1);
        TearDown();
    }
}

TEST_F(PreloaderTest, FailedServiceIsLoggedAndTheChainGoesOn) {
    engine::LogCapture log;
    Build({"Bad", "Good"}, 0.0f);
    // Build has not started the services yet, so the change is in time for Init.
    engine::GameObject::Find("Bad")->GetComponent<FakeService>()->success = false;
    Frames(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "End init service: Bad   success = False"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Info, "Finish init service: Bad     success = False"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Info, "Finish init service: Good     success = True"));
    // A failed service lets the chain go on but does not count as complete itself.
    EXPECT_FALSE(engine::GameObject::Find("Bad")->GetComponent<FakeService>()->IsComplete());
}

// Needs no scene or frames: the view is a plain local object, and the test calls AnimationComplete
// directly.
TEST(LogoViewTest, SecondAnimationEndDoesNothing) {
    LogoView view;
    int calls = 0;
    view.Init([&] { ++calls; });
    view.AnimationComplete();
    view.AnimationComplete();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace corvane
