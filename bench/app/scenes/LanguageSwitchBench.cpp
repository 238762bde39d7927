// Cost of a language change on a full screen: the main menu (every text, button and counter of
// it) switched to the next of the 37 languages, then drawn. Every switch drops the text cache,
// so every text is laid out, shaped, fitted into its rectangle and rasterised again: the worst
// frame a player sees in the language menu. Argument 0 draws through a renderer that records
// nothing (the text work alone), 1 into the offscreen surface headless runs use (the whole
// frame).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/scenes/SceneList.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/backends/sdl/render/SdlRenderDevice.h"
#include "engine/backends/sdl/text/SdlTextService.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/GeometryRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/TileBoard.h"
#include "engine/ui/UIRuntime.h"
#include "engine/ui/UISystem.h"
#include "framework/app/inject/InjectService.h"
#include "framework/localization/LocalizationService.h"
#include "framework/menus/MenusService.h"
#include "tilegame/menus/MainMenu.h"

namespace {

using namespace engine;

void BM_LanguageSwitchFullScreen(benchmark::State& state) {
    LogCapture quiet;
    corvane::InjectService::Clear();  // the services of an earlier run are gone
    auto data =
        std::filesystem::temp_directory_path() / ("tt-bench-lang-" + std::to_string(::getpid()));
    Application::SetPersistentDataPath(data);
    Resources::SetRoot(TT_SOURCE_ASSETS);
    Resources::RegisterProvider<Sprite>([](std::string_view path) -> std::shared_ptr<Sprite> {
        if (path.rfind("emoji/", 0) != 0) return nullptr;
        auto sprite = std::make_shared<Sprite>();
        sprite->region = {0, 0, 8, 8};
        return sprite;
    });
    Screen::Set(540, 960);
    sdl::SdlTextService text("en");
    ITextService::SetCurrent(&text);
    FrameLoop loop;
    Engine systems(loop);
    UIRuntime::Install(loop);
    app::RegisterScenes();
    SceneManager::LoadScene(SceneManager::GetSceneNameByBuildIndex(0));
    for (int i = 0; i < 600 && !corvane::MenusService::GetInstance<tripletile::MainMenu>(); ++i)
        loop.RunFrame(1.0 / 60.0);
    for (int i = 0; i < 60; ++i) loop.RunFrame(1.0 / 60.0);  // the menu's show animation

    auto* service = corvane::LocalizationService::Instance();
    auto device = sdl::SdlRenderDevice::Offscreen(540, 960);
    if (!service || !corvane::MenusService::GetInstance<tripletile::MainMenu>() || !device) {
        state.SkipWithError("the menu did not come up");
    } else {
        GeometryRenderer pixels(*device);
        bench::NullRenderer none;  // the text work without the pixels
        IRenderer& renderer = state.range(0) ? static_cast<IRenderer&>(pixels) : none;
        const auto& pairs = corvane::LocalizationService::pairs();
        std::size_t next = 0;
        for (auto _ : state) {
            service->ChangeLanguage(pairs[next++ % pairs.size()].Language);
            renderer.BeginFrame(Color::Black());
            UISystem::Draw(renderer);
            renderer.EndFrame();
        }
        int texts = 0;
        for (auto* t : GameObject::FindObjectsOfType<Text>()) texts += !t->GetText().empty();
        state.counters["texts"] = texts;
    }
    UIRuntime::Uninstall();
    Engine::Reset();
    corvane::InjectService::Clear();
    ITextService::SetCurrent(nullptr);
    Resources::Reset();
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}
BENCHMARK(BM_LanguageSwitchFullScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What the language service adds to the start: the language list and one table read and
// mapped (the other 36 tables wait until they are chosen).
void BM_LocalizationServiceStart(benchmark::State& state) {
    LogCapture quiet;
    Resources::SetRoot(TT_SOURCE_ASSETS);
    Application::SetSystemLanguage("German");
    for (auto _ : state) {
        SceneManager::Reset();
        corvane::InjectService::Clear();
        Resources::UnloadAll();
        auto* service =
            GameObject::Create("LocalizationService")->AddComponent<corvane::LocalizationService>();
        service->SetConfig(corvane::LocalizationsConfig::FromAssets());
        service->Init(nullptr, nullptr);
        benchmark::DoNotOptimize(service->GetStrById("strPlay"));
    }
    SceneManager::Reset();
    corvane::InjectService::Clear();
    Application::Reset();
    Resources::Reset();
}
BENCHMARK(BM_LocalizationServiceStart)->Unit(benchmark::kMicrosecond);

}  // namespace
