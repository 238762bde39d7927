/*
 * Runs SoundsAndVibroService against a silent audio device and a simulated vibrator, so that
 * players, gains and vibration requests can be read back. A test starts the service from a sound
 * table, asks for sounds, music or vibrations, and moves the clock by hand to let clips end.
 * Effects take players from a pool, music has one of its own, and the switches act on mixer
 * volumes and stored preferences. Later tests cover scene components that call the service, and
 * the reading of the sound table itself. The mixer, vibrator and haptics cache are shared by the
 * process and reset around service tests.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/haptics/SimulatedVibrator.h"
#include "engine/io/FileIO.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "framework/app/haptics/AndroidTaptic.h"
#include "framework/app/haptics/Taptic.h"
#include "framework/services/ServiceFixture.h"
#include "framework/services/sound/BGMController.h"
#include "framework/services/sound/PrefabSound.h"
#include "framework/services/sound/SoundElement.h"
#include "framework/services/sound/SoundsAndVibroService.h"

namespace corvane {
namespace {

using engine::LogLevel;

class SoundsAndVibroServiceTest : public testing::ServiceFixture {
protected:
    // The base fixture goes first. The API level cached by AndroidTaptic and the mixer volumes
    // outlive a single test, so both are cleared before a service is started.
    void SetUp() override {
        ServiceFixture::SetUp();
        engine::IAudioDevice::SetCurrent(&_device);
        Vibrator().Reset();
        AndroidTaptic::ResetCache();
        ResetMixer();
    }
    // The device is a member of this fixture, so the global pointer to it must be dropped before
    // the fixture is destroyed. The base class is torn down last, in the reverse of SetUp.
    void TearDown() override {
        engine::IAudioDevice::SetCurrent(nullptr);
        Vibrator().Reset();
        AndroidTaptic::ResetCache();
        ResetMixer();
        ServiceFixture::TearDown();
    }
    static void ResetMixer() {
        // Every exposed volume back to 0 dB, the master too.
        for (const char* key : {"masterVolume", "musicVolume", "uiVolume", "gameVolume"})
            engine::AudioMixer::Main().SetFloat(key, 0.0f);
    }
    // The cast is to a reference, so another kind of vibrator would throw std::bad_cast instead of
    // yielding null.
    static engine::SimulatedVibrator& Vibrator() {
        return dynamic_cast<engine::SimulatedVibrator&>(engine::IVibrator::Current());
    }
    static float Volume(const char* key) { return *engine::AudioMixer::Main().GetFloat(key); }

    // Builds an entry around a clip made in memory, so its length in seconds is the test's choice
    // and decides how long a player stays busy.
    static SoundConfig Sound(std::string id, double seconds, bool loop = false,
                             float volume = 1.0f) {
        SoundConfig s;
        s.Id = id;
        s.ClipPath = "test/" + id;
        s.Clip = std::make_shared<engine::AudioClip>(id, "", seconds);
        s.Loop = loop;
        s.Volume = volume;
        return s;
    }
    static std::shared_ptr<SoundsConfig> Table(std::vector<SoundConfig> sounds) {
        auto config = std::make_shared<SoundsConfig>();
        config->Sounds = std::move(sounds);
        return config;
    }
    // Configure must come before Init, which looks at the table and logs an error for a null or
    // empty one. The object belongs to the engine, so callers end it with Object::Destroy rather
    // than delete.
    SoundsAndVibroService* Start(std::shared_ptr<const SoundsConfig> config) {
        auto* service = engine::GameObject::Create("SoundsAndVibroService")
                            ->AddComponent<SoundsAndVibroService>();
        service->Configure(std::move(config));
        service->Init(&_appData, nullptr);
        return service;
    }
    SoundsAndVibroService* StartDefault() {
        return Start(Table({Sound("click", 0.1), Sound("coin", 0.5), Sound("main_bgm", 30, true)}));
    }
    // Lets the device's clock run on.
    void Wait(double seconds) { _now += seconds; }

    // Declared before the device, whose clock callback reads it, so it is initialised first and
    // destroyed last.
    double _now = 0.0;
    engine::SilentAudioDevice _device{[this] { return _now; }};
};

TEST_F(SoundsAndVibroServiceTest, SwitchesStartOnMapToMixerVolumesAtOnceAndSurviveARestart) {
    const auto file = _dataDir / "prefs.json";
    engine::PlayerPrefs::Open(file);
    int initialized = 0;
    // Subscribed before the service starts, because the event is raised during start-up and a
    // later subscriber would miss it.
    auto sub = SoundsAndVibroService::OnInitialized().Subscribe([&] { ++initialized; });
    auto* service = StartDefault();
    SoundsAndVibroService::OnInitialized().Unsubscribe(sub);
    EXPECT_EQ(initialized, 1);
    EXPECT_TRUE(service->IsComplete());
    EXPECT_EQ(SoundsAndVibroService::Instance(), service);
    EXPECT_EQ(InjectService::Get<SoundsAndVibroService>(), service);
    EXPECT_TRUE(service->IsSoundEnabled());
    EXPECT_TRUE(service->IsMusicEnabled());
    EXPECT_TRUE(service->IsVibrationEnabled());

    struct Case {
        const char* name;
        void (SoundsAndVibroService::*set)(bool);
        bool value;
        const char* key;
        float music, ui, game;
    };
    // The rows run in order on one service and build on each other. Music off still expects -80
    // for ui and game because the first row switched sound off; vibration off changes no volume;
    // sound on then restores just ui and game.
    const Case cases[] = {
        {"sound off", &SoundsAndVibroService::SetSoundEnabled, false, "SettingsIsSound", 0, -80,
         -80},
        {"music off", &SoundsAndVibroService::SetMusicEnabled, false, "SettingsIsMusic", -80, -80,
         -80},
        {"vibration off", &SoundsAndVibroService::SetVibrationEnabled, false, "SettingsIsVibration",
         -80, -80, -80},
        {"sound on", &SoundsAndVibroService::SetSoundEnabled, true, "SettingsIsSound", -80, 0, 0},
        {"music on", &SoundsAndVibroService::SetMusicEnabled, true, "SettingsIsMusic", 0, 0, 0},
    };
    for (const Case& c : cases) {
        (service->*c.set)(c.value);
        EXPECT_EQ(Volume("musicVolume"), c.music) << c.name;
        EXPECT_EQ(Volume("uiVolume"), c.ui) << c.name;
        EXPECT_EQ(Volume("gameVolume"), c.game) << c.name;
        // The fallback of -1 tells a key that was never written from a stored 0.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key, -1), c.value ? 1 : 0) << c.name;
    }

    // Written through at once: a fresh start of the store (a restart) reads the switches back.
    service->SetSoundEnabled(false);
    engine::PlayerPrefs::Reset();
    engine::PlayerPrefs::Open(file);
    // The first service is removed before its successor starts; Frame() gives the engine the step
    // in which a destroyed object goes away.
    engine::Object::Destroy(service->gameObject());
    Frame();
    // Volumes go back to 0 dB so that the -80 read below must have been set by the new service
    // from the stored switches.
    ResetMixer();
    auto* again = StartDefault();
    EXPECT_FALSE(again->IsSoundEnabled());
    EXPECT_TRUE(again->IsMusicEnabled());
    EXPECT_FALSE(again->IsVibrationEnabled());
    EXPECT_EQ(Volume("uiVolume"), -80);
    EXPECT_EQ(Volume("gameVolume"), -80);
    EXPECT_EQ(Volume("musicVolume"), 0);
}

TEST_F(SoundsAndVibroServiceTest, ThePoolGrowsOnlyWhileEveryPlayerIsBusy) {
    auto* service = StartDefault();
    // The clock stands still during the loop, so no clip has ended when the next is requested and
    // each request adds a player.
    for (int i = 0; i < 3; ++i) service->PlaySound("coin", AudioGroup::Game);
    auto items = service->Items();
    ASSERT_EQ(items.size(), 3u);
    for (auto* item : items) {
        EXPECT_TRUE(item->IsPlaying());
        EXPECT_EQ(item->gameObject()->Parent(), service->gameObject());
    }
    // The coin clip lasts 0.5 seconds, so 0.6 seconds later the three players are free again.
    Wait(0.6);
    for (auto* item : items) EXPECT_FALSE(item->IsPlaying());
    service->PlaySound("click", AudioGroup::UI);
    ASSERT_EQ(service->Items().size(), 3u);
    // The search starts from the front of the pool, so the first free player is taken and given
    // the new clip and mixer group.
    EXPECT_TRUE(items[0]->IsPlaying());
    EXPECT_EQ(items[0]->Source()->clip->Name(), "click");
    EXPECT_EQ(items[0]->Source()->outputAudioMixerGroup,
              engine::AudioMixer::Main().FindGroup("UI"));
    // A busy first player is passed over for the next free one.
    service->PlaySound("coin", AudioGroup::Game);
    EXPECT_EQ(service->Items().size(), 3u);
    EXPECT_TRUE(items[1]->IsPlaying());
    EXPECT_FALSE(items[2]->IsPlaying());
    // Music has its own player and never takes one from the pool.
    service->PlayMusic("main_bgm");
    EXPECT_EQ(service->Items().size(), 3u);
}

TEST_F(SoundsAndVibroServiceTest, ASilencedEffectStillPlaysAndIsHeardOnceSoundIsOn) {
    auto* service = StartDefault();
    service->SetSoundEnabled(false);
    service->PlaySound("coin", AudioGroup::Game);
    ASSERT_EQ(service->Items().size(), 1u);
    SoundItem* item = service->Items()[0];
    EXPECT_TRUE(item->IsPlaying());
    // -80 dB would be a factor of 10^(-80/20) = 0.0001 by the plain formula, yet exactly 0 is
    // expected: the switch-off level counts as silence.
    EXPECT_EQ(item->Source()->EffectiveGain(), 0.0f);
    service->SetSoundEnabled(true);
    EXPECT_TRUE(item->IsPlaying());
    EXPECT_FLOAT_EQ(item->Source()->EffectiveGain(), 1.0f);
}

TEST_F(SoundsAndVibroServiceTest, MusicLoopsOnItsOwnPlayerAndReplacesWhatPlayed) {
    auto* service = Start(Table({Sound("main_bgm", 30, true, 0.5f), Sound("calm", 40, true)}));
    service->SetMusicEnabled(false);
    service->PlayMusic("main_bgm");
    SoundItem* music = service->MusicItem();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(music->Source()->loop);
    EXPECT_FLOAT_EQ(music->Source()->Volume(), 0.5f);
    EXPECT_EQ(music->Source()->outputAudioMixerGroup,
              engine::AudioMixer::Main().FindGroup("Music"));
    EXPECT_EQ(music->Source()->EffectiveGain(), 0.0f);
    service->SetMusicEnabled(true);
    // With the mixer back at 0 dB the factor is 1, which leaves the entry's own volume of 0.5.
    EXPECT_FLOAT_EQ(music->Source()->EffectiveGain(), 0.5f);
    // 100 seconds is more than three passes of the 30-second clip; without looping it would have
    // ended.
    Wait(100);
    EXPECT_TRUE(music->IsPlaying());
    service->PlayMusic("calm");
    EXPECT_EQ(music->Source()->clip->Name(), "calm");
    EXPECT_TRUE(service->Items().empty());
}

TEST_F(SoundsAndVibroServiceTest, BadRequestsAndTablesAreLogLinesAndSilence) {
    struct Case {
        const char* name;
        std::shared_ptr<SoundsConfig> table;
        std::function<void(SoundsAndVibroService&)> act;
        std::vector<std::string> errors;
        std::size_t players;
    };
    // Three entries share the id, so two are reported and the first, at volume 0.3, is kept.
    auto twice = Table({Sound("click", 0.1, false, 0.3f), Sound("click", 0.1, false, 0.9f),
                        Sound("click", 0.1), Sound("coin", 0.5)});
    // No Clip is set here, so the service has to load the path and fails.
    SoundConfig missing;
    missing.Id = "ghost";
    missing.ClipPath = "no/such/clip";
    // errors lists the expected log lines in order, and players is the pool size afterwards. A
    // request rejected by its id takes no player, while a known id with a missing clip takes one
    // that stays silent.
    const Case cases[] = {
        {"empty id",
         Table({Sound("click", 0.1)}),
         [](SoundsAndVibroService& s) { s.PlaySound("", AudioGroup::Game); },
         {"Fail play sound 2d -> id is null or empty"},
         0},
        {"unknown id",
         Table({Sound("click", 0.1)}),
         [](SoundsAndVibroService& s) { s.PlaySound("nope", AudioGroup::UI); },
         {"Fail play sound 2d for id 'nope'"},
         0},
        {"unknown music",
         Table({Sound("click", 0.1)}),
         [](SoundsAndVibroService& s) { s.PlayMusic("nope"); },
         {"Fail play music with id -> nope"},
         0},
        {"no table",
         nullptr,
         [](SoundsAndVibroService& s) { s.PlaySound("click", AudioGroup::Game); },
         {"Fail init SoundsAndVibroService -> config is null", "Fail play sound 2d for id 'click'"},
         0},
        {"empty table",
         Table({}),
         [](SoundsAndVibroService&) {},
         {"Fail init SoundsAndVibroService -> config is null"},
         0},
        {"duplicated id keeps the first",
         twice,
         [](SoundsAndVibroService& s) {
             s.PlaySound("click", AudioGroup::Game);
             EXPECT_FLOAT_EQ(s.Items()[0]->Source()->Volume(), 0.3f);
         },
         {"Duplicate sound config with id -> click", "Duplicate sound config with id -> click"},
         1},
        {"missing clip",
         Table({missing}),
         [](SoundsAndVibroService& s) {
             s.PlaySound("ghost", AudioGroup::Game);
             EXPECT_FALSE(s.Items()[0]->IsPlaying());
         },
         {"Fail load sound clip 'no/such/clip' for id 'ghost'; it stays silent"},
         1},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        auto* service = Start(c.table);
        c.act(*service);
        // The resource layer's own line about a missing loader is not the service's to word.
        std::vector<std::string> errors;
        for (const auto& text : log.Texts(LogLevel::Error))
            if (text.rfind("Resource '", 0) != 0) errors.push_back(text);
        EXPECT_EQ(errors, c.errors) << c.name;
        EXPECT_EQ(service->Items().size(), c.players) << c.name;
        EXPECT_TRUE(service->IsComplete()) << c.name;
        // A fresh service per row starts with an empty pool, so the player counts don't add up
        // across rows.
        engine::Object::Destroy(service->gameObject());
        Frame();
    }
}

TEST_F(SoundsAndVibroServiceTest, VibrationsReachTheDeviceAsTheBridgeMapsThem) {
    using engine::VibrationRequest;
    const VibrationRequest tick{20, 40, true};
    struct Case {
        const char* name;
        VibrationType type;
        // The defaults describe a device on which the vibration gets through, so a row names just
        // the condition it changes.
        bool enabled = true;
        int apiLevel = 33;
        bool hasVibrator = true;
        bool editor = false;
        bool tapticOn = true;
        std::vector<VibrationRequest> expected;
    };
    const Case cases[] = {
        {.name = "very light is the light tick",
         .type = VibrationType::VeryLight,
         .expected = {tick}},
        {.name = "light", .type = VibrationType::Light, .expected = {tick}},
        {.name = "selection", .type = VibrationType::Selection, .expected = {tick}},
        {.name = "failure has no pattern", .type = VibrationType::Failure, .expected = {}},
        {.name = "none", .type = VibrationType::None, .expected = {}},
        {.name = "switched off", .type = VibrationType::Light, .enabled = false, .expected = {}},
        {.name = "before API 26 a plain vibration",
         .type = VibrationType::Light,
         .apiLevel = 25,
         .expected = {{20, 0, false}}},
        {.name = "API 26 is the first one-shot level",
         .type = VibrationType::Selection,
         .apiLevel = 26,
         .expected = {tick}},
        {.name = "no vibrator", .type = VibrationType::Light, .hasVibrator = false, .expected = {}},
        {.name = "inside an editor", .type = VibrationType::Light, .editor = true, .expected = {}},
        {.name = "taptic off", .type = VibrationType::Light, .tapticOn = false, .expected = {}},
    };
    auto* service = StartDefault();
    for (const Case& c : cases) {
        Vibrator().Reset();
        // The device is set up before the service is asked to vibrate, and the cache is cleared
        // after the API level changes, or the level of an earlier row would still be used.
        Vibrator().SetApiLevel(c.apiLevel);
        Vibrator().SetHasVibrator(c.hasVibrator);
        AndroidTaptic::ResetCache();
        engine::Application::SetEditor(c.editor);
        Taptic::tapticOn = c.tapticOn;
        service->SetVibrationEnabled(c.enabled);
        service->Vibration(c.type);
        std::vector<VibrationRequest> got(Vibrator().Requests().begin(),
                                          Vibrator().Requests().end());
        EXPECT_EQ(got, c.expected) << c.name;
    }
    // A static switch that would otherwise stay off for later tests; the last row left it false.
    Taptic::tapticOn = true;
    // The API level is read once: a device that changes later keeps the first answer.
    Vibrator().Reset();
    AndroidTaptic::ResetCache();
    engine::Application::SetEditor(false);
    service->SetVibrationEnabled(true);
    service->Vibration(VibrationType::Light);
    // Level 21 lies below 26, so reading it again would give the plain request {20, 0, false}
    // instead of the tick.
    Vibrator().SetApiLevel(21);
    service->Vibration(VibrationType::Light);
    EXPECT_EQ(Vibrator().Requests().back(), tick);
    // Android's very light pattern, for callers of the bridge itself.
    AndroidTaptic::Haptic(HapticTypes::VeryLight);
    // The service turns VeryLight into the light tick, so this pattern is reached by calling the
    // bridge directly.
    EXPECT_EQ(Vibrator().Requests().back(), (VibrationRequest{5, 5, true}));
}

TEST_F(SoundsAndVibroServiceTest, SceneComponentsPlayTheirSoundsAndVibrations) {
    auto* service = StartDefault();
    auto* object = engine::GameObject::Create("Panel");
    // The object is inactive while components are added, since PrefabSound plays on being enabled
    // and has no id until Configure runs.
    object->SetActive(false);
    auto* element = object->AddComponent<SoundElement>();
    element->Configure("click", VibrationType::Selection);
    auto* prefabSound = object->AddComponent<PrefabSound>();
    prefabSound->Configure("coin");
    auto* bgm = object->AddComponent<BGMController>();
    EXPECT_EQ(bgm->bgmId, "main_bgm");
    EXPECT_TRUE(service->Items().empty());

    object->SetActive(true);  // PrefabSound plays when enabled
    ASSERT_EQ(service->Items().size(), 1u);
    EXPECT_EQ(service->Items()[0]->Source()->clip->Name(), "coin");
    EXPECT_EQ(service->Items()[0]->Source()->outputAudioMixerGroup,
              engine::AudioMixer::Main().FindGroup("Game"));
    EXPECT_FALSE(service->MusicItem()->IsPlaying());
    Frame();  // BGMController starts the music on its first frame
    EXPECT_TRUE(service->MusicItem()->IsPlaying());
    EXPECT_EQ(service->MusicItem()->Source()->clip->Name(), "main_bgm");

    // The clock hasn't moved, so the coin still occupies the first player and the click needs a
    // second.
    element->Play();
    ASSERT_EQ(service->Items().size(), 2u);
    EXPECT_EQ(service->Items()[1]->Source()->clip->Name(), "click");
    ASSERT_EQ(Vibrator().Requests().size(), 1u);
    EXPECT_EQ(Vibrator().Requests()[0], (engine::VibrationRequest{20, 40, true}));
    // No sound id: only the vibration.
    element->Configure("", VibrationType::Light);
    element->Play();
    // Both players are still busy, so an attempted sound would have raised the count to 3.
    EXPECT_EQ(service->Items().size(), 2u);
    EXPECT_EQ(Vibrator().Requests().size(), 2u);
}

TEST(SoundsConfigTest, ReadsTheTableAndLeavesBadEntriesOut) {
    engine::LogCapture log;
    auto json = nlohmann::json::parse(R"({"Sounds": [
        {"Id": "click", "Clip": "synth/click", "Volume": 0.5},
        {"Id": "main_bgm", "Clip": "synth/main_bgm", "Loop": true, "IsMusic": true},
        {"Id": "loud", "Clip": "x", "Volume": 2},
        {"Id": "typo", "Clip": "x", "Loop": "yes"},
        {"Clip": "x"},
        7
    ]})");
    std::string error;
    // Rejected entries go to the log and the others are kept; a null result with a message in
    // error is for a table whose overall shape is wrong.
    auto config = SoundsConfig::FromJson(json, error);
    ASSERT_NE(config, nullptr);
    ASSERT_EQ(config->Sounds.size(), 2u);
    EXPECT_EQ(config->Sounds[0].Id, "click");
    EXPECT_EQ(config->Sounds[0].ClipPath, "synth/click");
    EXPECT_FLOAT_EQ(config->Sounds[0].Volume, 0.5f);
    EXPECT_FALSE(config->Sounds[0].Loop);
    EXPECT_TRUE(config->Sounds[1].Loop);
    EXPECT_TRUE(config->Sounds[1].IsMusic);
    EXPECT_FLOAT_EQ(config->Sounds[1].Volume, 1.0f);
    // Entries are numbered from 0 over the whole array, accepted ones included, so "loud" in third
    // place is entry 2.
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{
                  "Sound table: entry 2 left out: \"Volume\" is not between 0 and 1",
                  "Sound table: entry 3 left out: \"Loop\" is not a boolean",
                  "Sound table: entry 4 left out: \"Id\" is missing",
                  "Sound table: entry 5 left out: not an object"}));

    for (const char* text : {"[]", "{}", R"({"Sounds": 3})"}) {
        EXPECT_EQ(SoundsConfig::FromJson(nlohmann::json::parse(text), error), nullptr) << text;
        EXPECT_FALSE(error.empty());
    }

    // Damaged or missing files under the assets: a log line and no table.
    auto root =
        std::filesystem::temp_directory_path() / ("tt-sounds-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "config");
    engine::Resources::SetRoot(root);
    // A null second member marks text that must load; otherwise it is the expected log line. The
    // second text breaks off in the middle of an entry.
    const std::pair<const char*, const char*> files[] = {
        {R"({"Sounds": [{"Id": "click", "Clip": "synth/click"}]})", nullptr},
        {R"({"Sounds": [{"Id": "click", )", "Sound table 'config/sounds': not valid JSON"},
        {"", "Sound table 'config/sounds': empty"},
    };
    for (auto [text, line] : files) {
        ASSERT_TRUE(engine::FileIO::WriteAtomic(root / "config" / "sounds.json", text));
        log.Clear();
        auto read = SoundsConfig::FromAssets();
        EXPECT_EQ(read == nullptr, line != nullptr) << text;
        if (line) {
            EXPECT_TRUE(log.Contains(LogLevel::Error, line)) << text;
        }
    }
    // Resources still points at the deleted folder, so the next read meets a missing file.
    std::filesystem::remove_all(root);
    log.Clear();
    EXPECT_EQ(SoundsConfig::FromAssets(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Sound table: cannot read 'config/sounds'"));
    engine::Resources::Reset();
}

}  // namespace
}  // namespace corvane
