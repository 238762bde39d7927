/*
 * Turns the launch options into a running game and takes it down again. Run settles the data
 * folder, assets and language, creates the platform, installs the device services, registers the
 * scenes and adds the optional bot, showcases and probes before the frame loop takes over. The
 * order matters both ways: the first scene must find everything registered, and the teardown must
 * free the scene objects while the locals of Run that they refer to still exist. Services
 * installed by address are replaced or cleared before Run returns.
 */
#include "app/launch/Launcher.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "app/autoplay/AutoPlayer.h"
#include "app/demo/WidgetsDemo.h"
#include "app/dev/AdsShowcase.h"
#include "app/dev/FrameStatsProbe.h"
#include "app/dev/MemoryStatsProbe.h"
#include "app/dev/Showcase.h"
#include "app/launch/SaveCodecs.h"
#include "app/pictures/EmojiImages.h"
#include "app/pictures/PictureSprites.h"
#include "app/scenes/SceneList.h"
#include "app/scenes/StartScene.h"
#include "app/scenes/settings/TutorialPictures.h"
#include "engine/ads/sim/SimulatedMobileAds.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/audio/CaptureAudioDevice.h"
#include "engine/backends/ProcessMemory.h"
#include "engine/backends/SdlPlatform.h"
#include "engine/backends/SdlSystemInfo.h"
#include "engine/backends/SdlUrlOpener.h"
#include "engine/backends/sdl/SdlGraphics.h"
#include "engine/backends/sdl/audio/SdlAudio.h"
#include "engine/core/Engine.h"
#include "engine/haptics/SimulatedVibrator.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/FrameStats.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/resources/ZipAssetSource.h"
#include "engine/review/SimulatedInAppReview.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UIRuntime.h"
#include "framework/collection/clear_manager.h"
#include "framework/localization/LocalizationService.h"

namespace app {
namespace fs = std::filesystem;
namespace {

// An explicit folder wins over the platform's per-user one. The current folder is the last resort,
// so the result is never empty.
fs::path DataFolder(const LaunchOptions& options) {
    if (!options.dataDir.empty()) return options.dataDir;
    fs::path folder = engine::SdlSystemInfo::DataFolder();
    if (!folder.empty()) return folder;
    engine::Log::Warning("No per-user data folder; using the current folder");
    return ".";
}

// The assets: a folder, or a package file read through the platform (on a phone the package
// sits inside the application package, where only SDL can read it).
void SetUpAssets(const LaunchOptions& options, const char* argv0) {
    fs::path assets = options.assetsDir;
    if (assets.empty()) {
        assets = engine::Application::Platform() == engine::RuntimePlatform::Android
                     ? fs::path("assets.zip")
                     : engine::Resources::FindDefaultRoot(
                           engine::SdlSystemInfo::ExecutableFolder(argv0));
    }
    std::error_code ec;
    // The extension alone does not decide: a directory whose name ends in .zip is still used as a
    // folder. A failing lookup does not throw here and counts as no directory.
    if (assets.extension() != ".zip" || fs::is_directory(assets, ec)) {
        engine::Resources::SetRoot(assets);
        return;
    }
    std::optional<std::string> bytes = engine::SdlSystemInfo::ReadPackage(assets);
    // A package that cannot be read is passed on as a null source, together with its path.
    engine::Resources::SetSource(
        bytes ? engine::ZipAssetSource::FromBytes(std::move(*bytes), assets.string()) : nullptr,
        assets);
}

// The simulated store review as the options describe it.
void SetUpReview(const LaunchOptions& options) {
    if (options.reviewFail.empty()) return;
    auto& review = engine::SimulatedInAppReview::Default();
    // Searching backwards from position 0 is a prefix test. The prefix has seven characters, so
    // what follows it is the code for the launch step; without it the whole text is the code for
    // the request step.
    bool launch = options.reviewFail.rfind("launch:", 0) == 0;
    auto code =
        engine::ParseReviewErrorCode(launch ? options.reviewFail.substr(7) : options.reviewFail);
    // A code that does not parse leaves the simulated review as it was.
    if (!code) return;
    if (launch)
        review.SetLaunchError(*code);
    else
        review.SetRequestError(*code);
}

// The simulated vibrator as the options describe the device.
void SetUpVibrator(const LaunchOptions& options) {
    // Any other kind of vibrator fails the cast and is left alone.
    auto* simulated = dynamic_cast<engine::SimulatedVibrator*>(&engine::IVibrator::Current());
    if (!simulated) return;
    // One number carries two settings: 30 sets level 30 with a vibrator present, 0 keeps the
    // default level with one present, and -1 keeps the level but reports no vibrator.
    if (options.vibratorApi > 0) simulated->SetApiLevel(options.vibratorApi);
    simulated->SetHasVibrator(options.vibratorApi >= 0);
    simulated->SetLogRequests(options.logVibration);
}

// Writes the capture and one line that says how loud it was.
void FinishCapture(engine::CaptureAudioDevice& capture, const std::string& file) {
    // The loudness line claims a written file, so it is logged only when Finish succeeds.
    if (!capture.Finish(file)) return;
    engine::CaptureAudioDevice::Summary s = capture.Measure();
    char line[256];
    std::snprintf(line, sizeof line,
                  "Audio capture: wrote %s (%.1f s, peak %.3f, rms %.4f, %lld clipped samples)",
                  file.c_str(), s.seconds, double(s.peak), s.rms,
                  static_cast<long long>(s.clipped));
    engine::Log::Info(line);
}

}  // namespace

// Returns the process status: 2 without a display, 1 for another failed start, otherwise the
// loop's result, which the statistics file and then the bot may replace while it is still 0.
int Launcher::Run(const LaunchOptions& options, const char* argv0) {
    engine::ProcessMemory::ReturnLargeBlocks();
    // A bot's run starts from a fresh install and leaves the player's saves alone.
    bool scratchData = options.autoplay > 0 && options.dataDir.empty();
    fs::path data = scratchData ? fs::temp_directory_path() /
                                      ("tripletile-autoplay-" + std::to_string(::getpid()))
                                : DataFolder(options);
    std::error_code ec;
    // The folder has to exist before the preferences are opened in it. A failure is only logged
    // and the start goes on.
    fs::create_directories(data, ec);
    if (ec)
        engine::Log::Warning("Cannot create data folder " + data.string() + ": " + ec.message());
    engine::Application::SetPersistentDataPath(data);
    engine::Application::SetHeadless(options.headless);
    // Seeded ahead of the platform and the scenes, so that their random draws already follow the
    // given seed.
    if (options.seed) engine::Random::Seed(*options.seed);
    engine::PlayerPrefs::Open(data / engine::PlayerPrefs::FileName);
    SetUpAssets(options, argv0);
    engine::Log::Info(std::string("Assets: ") +
                      (engine::Resources::RootIsPackage() ? "package " : "folder ") +
                      engine::Resources::Root().string());

    if (!options.language.empty()) {
        // The game's own ids first ("jp", "zh_tw"), then anything a locale may say ("ja_JP").
        std::string name = engine::Application::LanguageFromLocale(options.language);
        for (const auto& pair : corvane::LocalizationService::pairs())
            if (pair.Id == options.language) name = corvane::ToString(pair.Language);
        engine::Application::SetSystemLanguage(name);
    } else if (std::string locale = engine::SdlSystemInfo::Locale(); !locale.empty()) {
        // The device's language as the platform reports it (a phone has no $LANG).
        engine::Application::SetSystemLanguage(engine::Application::LanguageFromLocale(locale));
    }
    engine::FrameStats stats;
    // Marked before the platform is created, so the time spent opening the window comes after the
    // mark.
    if (!options.frameStats.empty()) stats.Mark("launch");
    engine::SdlPlatform::Failure failure = engine::SdlPlatform::Failure::None;
    auto platform =
        engine::SdlPlatform::Create(options.headless, options.windowWidth, options.windowHeight,
                                    &failure, engine::sdl::ParseRendererChoice(options.renderer));
    if (!platform && failure == engine::SdlPlatform::Failure::NoDisplay) {
        // One line, and the status of a bad start: an invisible window would run forever.
        std::fprintf(stderr,
                     "tripletile: no display to show the window; run with --headless (or under "
                     "xvfb-run)\n");
        return 2;
    }
    if (!platform) {
        engine::Log::Error(options.headless ? "Cannot start headless"
                                            : "Cannot open the window; try --headless");
        return 1;
    }
    engine::Screen::SetSafeAreaInsets(options.safeLeft, options.safeTop, options.safeRight,
                                      options.safeBottom);
    // The ads network of the desktop build: simulated, with test ads only.
    engine::SimulatedAdsSettings adsSettings;
    adsSettings.FillRate = options.adsFill;
    adsSettings.LatencySeconds = options.adsLatency;
    // A headless bot run gets instant ads whatever the option says. A bot with a window keeps the
    // given latency unless instant ads are asked for.
    adsSettings.Instant = options.adsInstant || (options.headless && options.autoplay > 0);
    if (options.seed) adsSettings.Seed = *options.seed;
    // Lives in this call and is installed by address, so the current network must be cleared
    // before Run returns.
    engine::SimulatedMobileAds ads(adsSettings);
    engine::IMobileAds::SetCurrent(&ads);
    if (options.adsOffline) {
        engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    }
    auto& loop = engine::Engine::Main().Loop();
    auto* renderer = platform->Renderer();
    const std::string locale = engine::SdlSystemInfo::Locale();
    engine::sdl::SdlAudio audio(options.headless, !options.captureAudio.empty());
    std::unique_ptr<engine::CaptureAudioDevice> capture;
    // Taken before a capture replaces the current device: the capture forwards to it, and it is
    // put back at the end. Null means there is no sound device.
    engine::IAudioDevice* soundDevice =
        audio.HasDevice() ? &engine::IAudioDevice::Current() : nullptr;
    if (!options.captureAudio.empty()) {
        // Records the mix and passes every call on to the sound device, if there is one.
        capture = std::make_unique<engine::CaptureAudioDevice>(soundDevice);
        engine::IAudioDevice::SetCurrent(capture.get());
    }
    SetUpVibrator(options);
    SetUpReview(options);
    // A window has a browser behind it; headless runs only record the addresses.
    engine::SdlUrlOpener browser;
    if (!options.headless) engine::IUrlOpener::SetCurrent(&browser);
    // The language option wins over the platform's locale, and "en" fills in when both are empty.
    engine::sdl::SdlGraphics graphics(
        renderer, !options.language.empty() ? options.language : (locale.empty() ? "en" : locale),
        !options.redrawFull);
    engine::UIRuntime::Install(loop);
    loop.SetScreenshotPath(options.screenshot);
    // The collection's pictures are painted when first shown, never at start.
    pictures::PictureSprites::Register(
        std::make_shared<pictures::PictureGenerator>(pictures::EmojiImages::FromFont()));
    TutorialPictures::Register(pictures::EmojiImages::FromFont());
    corvane::clear_manager::SetDeveloperToolsEnabled(options.developerTools);

    // The codecs, the start scene's switches and the scene list all have to be in place before
    // LoadScene below.
    InstallSaveCodecs();
    StartScene::SetStressSaves(options.stressSaves);
    StartScene::SetSkipLogo(options.noLogo);
    RegisterScenes();
    // A scene change frees the old scene's objects, texts and pictures at once.
    engine::SceneManager::SceneLoaded().Subscribe(
        [](engine::Scene, engine::LoadSceneMode) { engine::ProcessMemory::ReturnFreePages(); });
    RegisterDemoScenes();
    // Only an empty demo option gives the normal first scene; any other value leads to the widgets
    // demo.
    engine::SceneManager::LoadScene(options.demo.empty()
                                        ? engine::SceneManager::GetSceneNameByBuildIndex(0)
                                        : std::string(DemoNames::Widgets));
    // Declared outside the branch because the memory gauge and the exit status read it too.
    engine::Ref<AutoPlayer> bot;
    if (options.autoplay > 0) {
        auto* object = engine::GameObject::Create("AutoPlayer");
        engine::GameObject::DontDestroyOnLoad(object);
        bot = object->AddComponent<AutoPlayer>();
        bot->Configure(options.autoplay, options.poorBot, options.startLevel, options.mixedBot);
    }
    if (!options.showAd.empty()) {
        auto* object = engine::GameObject::Create("AdsShowcase");
        engine::GameObject::DontDestroyOnLoad(object);
        object->AddComponent<AdsShowcase>()->Configure(options.showAd);
    }
    if (!options.show.empty()) {
        auto* object = engine::GameObject::Create("Showcase");
        // Has to outlive scene changes: for a level effect the component itself leaves the menu
        // and goes on in the level.
        engine::GameObject::DontDestroyOnLoad(object);
        object->AddComponent<Showcase>()->Configure(options.show);
    }
    if (!options.frameStats.empty()) {
        // The loop holds a pointer to a local of Run, taken back once the loop has ended.
        loop.SetFrameStats(&stats);
        auto* object = engine::GameObject::Create("FrameStatsProbe");
        engine::GameObject::DontDestroyOnLoad(object);
        object->AddComponent<FrameStatsProbe>()->Configure(&stats);
    }
    if (!options.memoryStats.empty()) {
        auto* object = engine::GameObject::Create("MemoryStatsProbe");
        engine::GameObject::DontDestroyOnLoad(object);
        engine::sdl::SdlTextService& text = graphics.Text();
        // The readers refer to locals of Run. The probe reads them a last time in OnDestroy, so
        // its object has to be freed while the bot reference, the text service and the audio are
        // still alive, as the Reset after the loop does.
        std::vector<MemoryStatsProbe::Gauge> gauges = {
            {"levels", [&bot] { return bot ? double(bot->Played()) : 0.0; }},
            {"text_blocks", [&text] { return double(text.CachedCount()); }},
            {"text_kb", [&text] { return double(text.CachedBytes() / 1024u); }},
            {"sound_chunks", [&audio] { return double(audio.ChunkCount()); }},
        };
        object->AddComponent<MemoryStatsProbe>()->Configure(options.memoryStats, std::move(gauges));
    }
    // From here on only a 0 may be replaced: if the loop returns 0 and the statistics cannot be
    // written, the status becomes 1 and the bot is no longer asked.
    int code = loop.Run(*platform, options.frames);
    if (!options.frameStats.empty()) {
        loop.SetFrameStats(nullptr);
        stats.SetValue("peak_rss_kb", double(engine::FrameStats::PeakResidentKb()));
        stats.SetValue("screen_copy_ms", platform->Device().MeasureScreenCopyMs(31));
        // The width is widened first, so the product is computed in double and cannot overflow an
        // int.
        stats.SetValue("screen_pixels", double(engine::Screen::Width()) * engine::Screen::Height());
        engine::Log::Info("Frame stats: renderer " + platform->Device().RendererName());
        if (!stats.Write(options.frameStats)) code = code == 0 ? 1 : code;
    }
    if (bot && code == 0) code = bot->ExitCode();

    engine::UIRuntime::Uninstall();
    // Free every object and unwind every waiting routine before the platform goes away.
    engine::SceneManager::Reset();
    engine::RoutineScheduler::Main().CancelAll();
    if (capture) {
        FinishCapture(*capture, options.captureAudio);
        // Put back before `capture` is destroyed, so the current device never points to a freed
        // object.
        engine::IAudioDevice::SetCurrent(soundDevice);
    }
    // The ads network and the browser are locals of Run, so neither may stay installed after it
    // returns.
    engine::IMobileAds::SetCurrent(nullptr);
    engine::IUrlOpener::SetCurrent(nullptr);
    // Comes last, as objects freed above may still write to the data folder. A failed removal only
    // lands in `ec` and leaves the status as it is.
    if (scratchData) fs::remove_all(data, ec);
    return code;
}

}  // namespace app
