// The whole road of a level, headless, by taps only: start scene -> menu -> play -> a level won
// by the autoplay bot -> win panel -> claim -> menu -> another level lost -> lose panel ->
// continue after a rewarded ad -> lost again -> home -> menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

#include "app/autoplay/AutoPlayer.h"
#include "app/scenes/GameScene.h"
#include "app/scenes/LevelRefusedNotice.h"
#include "app/scenes/SceneFlowFixture.h"
#include "app/scenes/SceneList.h"
#include "engine/ads/sim/SimulatedMobileAds.h"
#include "engine/audio/ProceduralSounds.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/haptics/SimulatedVibrator.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/app/scenes/SceneLoader.h"
#include "framework/collection/GameCsvSave.h"
#include "framework/config/TextAsset.h"
#include "framework/gameview/GameLauncher.h"
#include "framework/menus/MenusService.h"
#include "framework/resourcesviews/TextResourceValue.h"
#include "framework/services/resources/ResourcesService.h"
#include "framework/services/sound/SoundsAndVibroService.h"
#include "tilegame/logic/LayoutRules.h"
#include "tilegame/logic/TripleTileGameConfig.h"
#include "tilegame/menus/LoseMenu.h"
#include "tilegame/menus/MainMenu.h"
#include "tilegame/menus/WinMenu.h"
#include "tilegame/views/TripleTileGameView.h"

namespace app {
namespace {

// Keeps time like the silent device and remembers what was played, in order.
class RecordingAudioDevice : public engine::SilentAudioDevice {
public:
    engine::VoiceId Play(const engine::AudioClip& clip, bool loop, float gain) override {
        played.push_back(clip.Name());
        return SilentAudioDevice::Play(clip, loop, gain);
    }
    int Count(const std::string& name) const {
        return int(std::count(played.begin(), played.end(), name));
    }
    std::vector<std::string> played;
};

class GameFlowTest : public testing::SceneFlowFixture {
protected:
    static constexpr int LaterLevel = 12;

    // The fixture's fixed deal (seed 7) keeps the careless taps losing.
    void SetUp() override {
        SceneFlowFixture::SetUp();
        PaintPictures();
        engine::ProceduralSounds::RegisterWithResources();
        engine::IAudioDevice::SetCurrent(&_audio);
        Vibrator().Reset();
    }
    static engine::SimulatedVibrator& Vibrator() {
        return dynamic_cast<engine::SimulatedVibrator&>(engine::IVibrator::Current());
    }
    // Sounds and vibrations since the last call.
    std::vector<std::string> TakeSounds() { return std::exchange(_audio.played, {}); }
    static int TakeVibrations() {
        int n = int(Vibrator().Requests().size());
        for (const auto& r : Vibrator().Requests())
            EXPECT_EQ(r, (engine::VibrationRequest{20, 40, true}));
        Vibrator().Reset();
        return n;
    }
    static int Count(const std::vector<std::string>& sounds, const std::string& id) {
        return int(std::count(sounds.begin(), sounds.end(), "game/" + id));
    }
    void TearDown() override {
        engine::IAudioDevice::SetCurrent(nullptr);
        Vibrator().Reset();
        SceneFlowFixture::TearDown();
    }

    RecordingAudioDevice _audio;

    static engine::RectTransform* RectOf(engine::Component* c) {
        return c->GetComponent<engine::RectTransform>();
    }
    // A tap a poor player makes: a free tile of a kind the tray does not hold yet.
    bool TapLosingTile() {
        auto* view = engine::GameObject::FindObjectOfType<tripletile::TripleTileGameView>();
        auto* game = view ? view->TileGame() : nullptr;
        if (!game || game->IsLocked() || game->GameState != corvane::GameStateType::Play)
            return false;
        std::map<int, int> tray;
        for (auto& c : game->CollectedCells) ++tray[c->Type];
        tripletile::CellGameModel* pick = nullptr;
        for (auto& c : game->Cells()) {
            if (!c->IsAvailable()) continue;
            if (!pick || tray[c->Type] == 0) pick = c.get();
            if (tray[c->Type] == 0) break;
        }
        auto* cell = pick ? view->Board()->GetCell(pick) : nullptr;
        if (!cell) return false;
        Tap(cell->Rect());
        return true;
    }
};

TEST_F(GameFlowTest, ALevelIsWonAndAnotherLostByTaps) {
    engine::SceneManager::LoadScene(SceneNames::Start);
    ASSERT_TRUE(RunUntil([&] { return Ready<tripletile::MainMenu>() != nullptr; }));
    auto* resources = corvane::ResourcesService::Instance();
    ASSERT_NE(resources, nullptr);
    double coins = resources->GetResourceValue("coin");

    // Won by the bot's taps; it quits the run once back in the menu.
    auto* botObject = engine::GameObject::Create("Bot");
    engine::GameObject::DontDestroyOnLoad(botObject);
    auto* bot = botObject->AddComponent<AutoPlayer>();
    bot->Configure(1);
    bool sawWinPanel = false, sawCoinsInFlight = false, counterCaughtUp = false;
    ASSERT_TRUE(RunUntil([&] {
        // The game's counter holds back the coins in the air and has them all by the end.
        corvane::TextResourceValue* counter = nullptr;  // the coins', not a hint's count
        for (auto* value : engine::GameObject::FindObjectsOfType<corvane::TextResourceValue>()) {
            if (value->ResourceId() == "coin") counter = value;
        }
        auto* tripleGame = engine::GameObject::FindObjectOfType<tripletile::TripleTileGameView>();
        if (counter && tripleGame && counter->Held() > 0) sawCoinsInFlight = true;
        if (sawWinPanel && tripleGame && counter && !counterCaughtUp) {
            counterCaughtUp =
                counter->Held() == 0 && counter->GetComponent<engine::Text>()->GetText() ==
                                            std::to_string(resources->GetResourceValueInt("coin"));
        }
        sawWinPanel = sawWinPanel || Ready<tripletile::WinMenu>();
        return engine::Application::IsQuitRequested();
    }));
    EXPECT_EQ(bot->ExitCode(), 0);
    EXPECT_TRUE(sawWinPanel);
    EXPECT_TRUE(sawCoinsInFlight);
    EXPECT_TRUE(counterCaughtUp);
    // Music in the menu and in the game (each scene starts the tune), a click for every
    // button, a pick and a landing for every tile, a chime per triple with one coin sound for
    // each of its coins, the fanfare; a vibration for each button and triple and the win panel.
    {
        auto sounds = TakeSounds();
        int vibrations = TakeVibrations();
        EXPECT_EQ(Count(sounds, "main_bgm"), 3) << "menu, game, menu";
        EXPECT_GE(Count(sounds, "click"), 2) << "play, claim";
        int picks = Count(sounds, "tile_pick");
        EXPECT_GT(picks, 10);
        EXPECT_EQ(Count(sounds, "tile_land"), picks);
        int triples = Count(sounds, "triple");
        // Every tile an undo put back was picked once more.
        const int undos = bot->HintUses("BackHint");
        EXPECT_EQ(undos, 1);
        EXPECT_EQ(bot->HintUses("LampHint"), 1);
        EXPECT_EQ(bot->HintUses("ShuffleHint"), 1);
        EXPECT_EQ(Count(sounds, "hint"), 3);
        EXPECT_EQ(triples * 3, picks - undos);
        EXPECT_EQ(Count(sounds, "coin"), picks - undos);
        EXPECT_EQ(Count(sounds, "win"), 1);
        EXPECT_EQ(Count(sounds, "lose"), 0);
        EXPECT_EQ(vibrations, Count(sounds, "click") + triples + 1);
        // Effects end quickly, so a whole level needs only a handful of players.
        auto* service = corvane::SoundsAndVibroService::Instance();
        ASSERT_NE(service, nullptr);
        EXPECT_LE(service->Items().size(), 6u);
    }
    EXPECT_EQ(resources->GetResourceValueInt("level"), 2);
    // The won level's picture is unlocked, not the next one's.
    auto* pictures = corvane::GameCsvSave::Instance();
    ASSERT_NE(pictures, nullptr);
    EXPECT_TRUE(pictures->IsCleared(1));
    EXPECT_FALSE(pictures->IsCleared(2));
    // One coin per tile of every triple, and the claimed reward.
    EXPECT_GT(resources->GetResourceValue("coin"), coins + 10);
    engine::Application::CancelQuit();
    engine::Object::Destroy(botObject);
    ASSERT_TRUE(RunUntil([&] { return Ready<tripletile::MainMenu>() != nullptr; }));

    // Lost: poor taps fill the tray. The first levels hold too few kinds to lose (a tray of
    // seven always holds a triple of three kinds), so this plays a later one.
    resources->SetResource("level", LaterLevel);
    corvane::MenusService::Show<tripletile::MainMenu>();
    ASSERT_TRUE(RunUntil([&] { return Ready<tripletile::MainMenu>() != nullptr; }));
    Tap(RectOf(Ready<tripletile::MainMenu>()->PlayButton()));
    ASSERT_TRUE(RunUntil([&] {
        auto* v = engine::GameObject::FindObjectOfType<tripletile::TripleTileGameView>();
        return v && v->IsInitComplete() &&
               !engine::SceneManager::GetSceneByName("Loader").IsLoaded();
    }));
    ASSERT_TRUE(RunUntil([&] {
        TapLosingTile();
        Frames(15);
        return Ready<tripletile::LoseMenu>() != nullptr;
    }));
    auto* view = engine::GameObject::FindObjectOfType<tripletile::TripleTileGameView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GameState(), corvane::GameStateType::Lose);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LifeHeart", -1), 4);  // a loss costs a life
    Frames(30);
    // The continue is a rewarded ad: it opens over the game, which stands still until the
    // ad has run to its end and the player closes it.
    auto& ads = engine::SimulatedMobileAds::Default();
    Tap(RectOf(Ready<tripletile::LoseMenu>()->RewardButton()));
    ASSERT_TRUE(RunUntil([&] { return ads.IsFullScreenAdOpen(); }, 10));
    EXPECT_TRUE(ads.IsOpenAdRewarded());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    ASSERT_TRUE(RunUntil([&] { return ads.IsOpenAdEarned(); }));
    ASSERT_TRUE(RunUntil([&] { return view->GameState() == corvane::GameStateType::Play; }, 10));
    Tap(RectOf(ads.FullScreenCloseButton()));
    ASSERT_TRUE(RunUntil([&] { return !ads.IsFullScreenAdOpen(); }, 2));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(ads.Stats().RewardsEarned, 1);
    EXPECT_FALSE(corvane::MenusService::GetInstance<tripletile::LoseMenu>()->IsShow());
    EXPECT_EQ(view->TileGame()->CollectedCells.size(), 7u);  // the tray as it was

    // Lost again; home to the menu, on the same level.
    ASSERT_TRUE(RunUntil([&] {
        TapLosingTile();
        Frames(15);
        return Ready<tripletile::LoseMenu>() != nullptr;
    }));
    Frames(30);
    {
        // Two losses: the sting each time, and no vibration for a failure.
        auto sounds = TakeSounds();
        int vibrations = TakeVibrations();
        EXPECT_EQ(Count(sounds, "lose"), 2);
        EXPECT_EQ(Count(sounds, "win"), 0);
        EXPECT_EQ(vibrations, Count(sounds, "click") + Count(sounds, "triple"));
    }
    Tap(RectOf(Ready<tripletile::LoseMenu>()->HomeButton()));
    ASSERT_TRUE(RunUntil([&] { return Ready<tripletile::MainMenu>() != nullptr; }));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LifeHeart", -1), 3);
    EXPECT_EQ(resources->GetResourceValueInt("level"), LaterLevel);
    EXPECT_FALSE(pictures->IsCleared(LaterLevel));
}

// A level list that gives no playable layout: a short message on the game screen, the reason in
// the log, and the player is back in the menu without a tap.
TEST_F(GameFlowTest, ALevelThatCannotBePlayedSaysSoAndReturnsToTheMenu) {
    const int tooMany = tripletile::LayoutRules::MaxTiles + 1;
    std::string manyTiles = "{\"Levels\":[{\"l\":[3";
    for (int i = 0; i < tooMany; ++i)
        manyTiles += "," + std::to_string(i % 7 * 2) + ",0," + std::to_string(i / 7);
    manyTiles += "]}]}";
    struct Case {
        const char* name;
        std::string levels;
        std::string reason;
    };
    const Case cases[] = {
        {"no tiles", R"({"Levels":[{"l":[3]}]})", "cannot be played: no tiles"},
        {"far off the board", R"({"Levels":[{"l":[1,0,0,0,2,0,0,4000,0,0]}]})",
         "cannot be played: tile 2 off the board"},
        {"too many tiles", manyTiles, "cannot be played: " + std::to_string(tooMany) + " tiles"},
        {"no layout at all", "not a level list", "is broken"},
    };
    engine::SceneManager::LoadScene(SceneNames::Start);
    ASSERT_TRUE(RunUntil([&] { return Ready<tripletile::MainMenu>() != nullptr; }));
    auto shipped = GameScene::Config();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto config = std::make_shared<tripletile::TripleTileGameConfig>(*shipped);
        config->LevelsTextAsset = corvane::TextAsset::FromText("broken.json", c.levels);
        config->OrdersAssets.clear();
        GameScene::SetConfig(config);
        engine::LogCapture log;
        corvane::SceneLoader::LoadScene(
            3, corvane::GameLauncher::MakeSceneData(corvane::GameParams(1, nullptr)));
        ASSERT_TRUE(RunUntil([&] {
            auto* notice = engine::GameObject::FindObjectOfType<LevelRefusedNotice>();
            return notice && notice->IsShown();
        }));
        EXPECT_EQ(log.CountContaining(engine::LogLevel::Error, c.reason), 1);
        // Back in the menu on its own, within a few seconds.
        ASSERT_TRUE(RunUntil([&] { return Ready<tripletile::MainMenu>() != nullptr; }, 60 * 5));
    }
    GameScene::SetConfig(shipped);
}

}  // namespace
}  // namespace app
