/*
 * Loads the start scene on the test frame loop and checks the way through the loader to the menu,
 * the state the services are left in and the time the logo takes. SetUp points the resources at
 * the test assets and registers the generated sounds and the scenes before a test loads anything.
 * The first test loads the start scene itself and then reads the log, the services and the music;
 * the other two go through FramesToMenu and compare its frame count with StartScene::LogoSeconds.
 */
#include <gtest/gtest.h>

#include "TestAssets.h"
#include "app/scenes/SceneList.h"
#include "app/scenes/StartScene.h"
#include "engine/audio/ProceduralSounds.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "framework/app/Updater.h"
#include "framework/services/AppService.h"
#include "framework/services/ServiceFixture.h"
#include "framework/services/progress/LevelsProgressService.h"
#include "framework/services/resources/ResourcesService.h"
#include "framework/services/sound/SoundsAndVibroService.h"

namespace app {
namespace {

class StartSceneTest : public corvane::testing::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        engine::Resources::SetRoot(tt::test::AssetsRoot());
        engine::ProceduralSounds::RegisterWithResources();
        RegisterScenes();
    }
    void TearDown() override {
        ServiceFixture::TearDown();
        // Comes after the base TearDown, so the resource root is still in place while the base
        // fixture clears up.
        engine::Resources::Reset();
    }
    // Frames from loading the start scene until the menu is the active scene (0: not within 300).
    int FramesToMenu(bool skipLogo) {
        // The flag is static and outlives a test, so it is set before the load and cleared again
        // below whether the menu came or not; left on, it would take the logo from the next test.
        StartScene::SetSkipLogo(skipLogo);
        engine::SceneManager::LoadScene(SceneNames::Start);
        int frames = 0;
        // The count goes up before its frame runs: a menu that is active after the first frame
        // gives 1, after the last allowed one 300. A loop that runs out leaves 301, which the
        // return turns into 0.
        while (++frames <= 300) {
            Frames(1);
            if (engine::SceneManager::GetActiveScene().Name() == SceneNames::Menu) break;
        }
        StartScene::SetSkipLogo(false);
        return frames <= 300 ? frames : 0;
    }
};

TEST_F(StartSceneTest, ServicesStartInOrderAndTheMenuIsReachedThroughTheLoader) {
    // Made before the load, so that lines logged while the services start are kept too.
    engine::LogCapture log;
    engine::SceneManager::LoadScene(SceneNames::Start);
    std::vector<std::string> seen;
    engine::SceneManager::SceneLoaded().Subscribe(
        [&](engine::Scene s, engine::LoadSceneMode) { seen.push_back(s.Name()); });
    Frames(60 * 2);

    EXPECT_EQ(seen, (std::vector<std::string>{SceneNames::Loader, SceneNames::Menu}));
    ASSERT_EQ(engine::SceneManager::SceneCount(), 1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), SceneNames::Menu);
    // Called on the spot. rfind with position 0 can match only at the start of the text, so this
    // keeps the lines that begin with the prefix, in the order they were logged.
    auto finished = [&] {
        std::vector<std::string> names;
        for (const auto& text : log.Texts(engine::LogLevel::Info)) {
            if (text.rfind("Finish init service: ", 0) == 0) names.push_back(text);
        }
        return names;
    }();
    // The whole list is compared, so a changed order, a service missing or added, or a failed
    // start breaks the test.
    EXPECT_EQ(finished, (std::vector<std::string>{
                            "Finish init service: AppService     success = True",
                            "Finish init service: ResourcesService     success = True",
                            "Finish init service: LevelsProgressService     success = True",
                            "Finish init service: LocalizationService     success = True",
                            "Finish init service: SoundsAndVibroService     success = True",
                            "Finish init service: AdsService     success = True"}));
    // Every sound of the table was made; none is silent for want of its clip.
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Error, "sound"), 0);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Error, "synth/"), 0);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Info, "time to load scene 'Menu' = "), 1);

    // The services outlived the start scene and did their start work.
    EXPECT_EQ(engine::Time::TargetFrameRate(), corvane::AppService::TargetFrameRate);
    auto* appService = engine::GameObject::FindObjectOfType<corvane::AppService>();
    ASSERT_NE(appService, nullptr);
    EXPECT_EQ(appService->GetComponent<corvane::Updater>(), corvane::Updater::Instance());
    // Needed beside the line above, which would also pass if the component and the instance were
    // both null.
    EXPECT_NE(corvane::Updater::Instance(), nullptr);
    EXPECT_NE(appService->GetGameConfig(), nullptr);
    auto* resources = corvane::ResourcesService::Instance();
    ASSERT_NE(resources, nullptr);
    EXPECT_EQ(resources->GetSessions(), 1);
    EXPECT_EQ(resources->GetResourceValue(corvane::ResourcesService::CoinKey), 100);
    EXPECT_EQ(resources->GetCurrentLevel(), 1);
    EXPECT_NE(corvane::LevelsProgressService::Instance(), nullptr);
    EXPECT_NE(Read("ResourcesSave.dat"), "<missing>");
    // The menu plays the tune.
    auto* sounds = corvane::SoundsAndVibroService::Instance();
    ASSERT_NE(sounds, nullptr);
    ASSERT_NE(sounds->MusicItem(), nullptr);
    EXPECT_TRUE(sounds->MusicItem()->IsPlaying());
    EXPECT_EQ(sounds->MusicItem()->Source()->clip->Name(), "game/main_bgm");
    EXPECT_TRUE(sounds->MusicItem()->Source()->loop);
}

// The developer's start without the logo (for measuring) reaches the menu as soon as the services
// are up; the game's start still shows the logo for its second.
TEST_F(StartSceneTest, WithoutTheLogoTheMenuComesAsSoonAsTheServicesAreUp) {
    int frames = FramesToMenu(true);
    EXPECT_GT(frames, 0);
    // 0 means the menu never came, so it is ruled out first. With a logo of one second the limit
    // is 60 / 2 = 30, and 1 to 29 frames pass.
    EXPECT_LT(frames, int(StartScene::LogoSeconds * 60) / 2);
}

TEST_F(StartSceneTest, TheLogoShowsForItsTimeBeforeTheMenu) {
    // A menu that never comes fails here as well, since FramesToMenu then gives 0.
    EXPECT_GE(FramesToMenu(false), int(StartScene::LogoSeconds * 60));
}

}  // namespace
}  // namespace app
