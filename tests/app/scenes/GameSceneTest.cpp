// The game scene headless, resized while a level is in play (a phone turned, a window dragged,
// a notch appearing): the board, the tray and the top bar refit the new safe area at once.
// And drawn while it plays, redrawing only what changed gives the same pixels as drawing
// everything, through a tile in flight, a shuffle, a language change and a resize.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "app/scenes/PortraitColumn.h"
#include "app/scenes/SceneFlowFixture.h"
#include "engine/app/Screen.h"
#include "engine/backends/sdl/render/SdlRenderDevice.h"
#include "engine/backends/sdl/text/SdlTextService.h"
#include "engine/loop/PlatformEvent.h"
#include "engine/render/GeometryRenderer.h"
#include "engine/render/ShapeCache.h"
#include "framework/app/scenes/SceneLoader.h"
#include "framework/gameview/GameLauncher.h"
#include "framework/hints/ButtonHint.h"
#include "framework/localization/LocalizationService.h"
#include "tilegame/menus/MainMenu.h"
#include "tilegame/views/TripleTileGameView.h"

namespace app {
namespace {

class GameSceneTest : public testing::SceneFlowFixture {
protected:
    void TearDown() override {
        engine::Screen::SetSafeAreaInsets(0, 0, 0, 0);
        SceneFlowFixture::TearDown();
    }
    // The device turns into another shape; the frame loop hears it as the platform says it.
    void Resize(int width, int height, int left, int top, int right, int bottom) {
        engine::Screen::Set(width, height);
        engine::Screen::SetSafeAreaInsets(left, top, right, bottom);
        _loop.RunFrame(1.0 / 60.0, {engine::PlatformEvent{engine::PlatformEventType::Resized,
                                                          float(width), float(height)}});
        RunUntil([] { return false; }, 3);
    }
    static engine::Rect WorldRectOf(const std::string& name) {
        engine::GameObject* o = Named(name);
        auto* rt = o ? o->GetComponent<engine::RectTransform>() : nullptr;
        return rt ? rt->WorldRect() : engine::Rect{};
    }
};

// `inner` lies in `outer`, give or take a pixel of rounding.
::testing::AssertionResult Inside(const engine::Rect& inner, const engine::Rect& outer) {
    constexpr float slack = 1.0f;
    if (inner.width > 0 && inner.height > 0 && inner.x >= outer.x - slack &&
        inner.y >= outer.y - slack && inner.x + inner.width <= outer.x + outer.width + slack &&
        inner.y + inner.height <= outer.y + outer.height + slack)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << inner.x << ", " << inner.y << ", " << inner.width << " x " << inner.height
           << ") is not inside (" << outer.x << ", " << outer.y << ", " << outer.width << " x "
           << outer.height << ")";
}

engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
    if (a.width <= 0) return b;
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    float x1 = std::max(a.x + a.width, b.x + b.width),
          y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

TEST_F(GameSceneTest, AResizeMidLevelRefitsTheBoardAndTheTrayToTheNewSafeArea) {
    engine::SceneManager::LoadScene(SceneNames::Start);
    ASSERT_TRUE(RunUntil([&] { return Ready<tripletile::MainMenu>() != nullptr; }));
    corvane::SceneLoader::LoadScene(
        3, corvane::GameLauncher::MakeSceneData(corvane::GameParams(15, nullptr)));
    tripletile::TripleTileGameView* view = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        view = engine::GameObject::FindObjectOfType<tripletile::TripleTileGameView>();
        return view && view->IsInitComplete() && !LoaderBusy();
    }));
    // Mid-level: two tiles already in the tray.
    tripletile::TripleTileGame* game = view->TileGame();
    for (int taken = 0; taken < 2;) {
        ASSERT_TRUE(RunUntil([&] { return !game->IsLocked(); }));
        auto free = std::find_if(game->Cells().begin(), game->Cells().end(),
                                 [](const auto& cell) { return cell->IsAvailable(); });
        ASSERT_NE(free, game->Cells().end());
        (*free)->Click();
        ++taken;
    }
    RunUntil([] { return false; }, 60);
    ASSERT_EQ(view->Tray()->Cells().size(), 2u);

    struct Shape {
        const char* name;
        int width, height, left, top, right, bottom;
    };
    const Shape shapes[] = {
        {"landscape window", 1280, 720, 0, 0, 0, 0},
        {"tall phone with a notch", 1080, 2340, 0, 96, 0, 64},
        {"small phone", 360, 640, 0, 0, 0, 0},
        {"tablet", 1200, 1600, 0, 0, 0, 0},
        {"landscape with side insets", 2340, 1080, 96, 0, 96, 48},
        {"back to the first", 540, 960, 0, 0, 0, 0},
    };
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.name);
        Resize(s.width, s.height, s.left, s.top, s.right, s.bottom);
        // World space is screen pixels with y up.
        const engine::Rect safe{float(s.left), float(s.bottom), float(s.width - s.left - s.right),
                                float(s.height - s.top - s.bottom)};
        const engine::Rect area = WorldRectOf("BoardArea"), tray = WorldRectOf("Tray"),
                           bar = WorldRectOf("TopBar");
        EXPECT_TRUE(Inside(area, safe));
        EXPECT_TRUE(Inside(tray, safe));
        EXPECT_TRUE(Inside(bar, safe));
        // In a portrait column in the middle: a landscape screen does not stretch the tray.
        EXPECT_LE(tray.width, PortraitColumn::MaxAspect * safe.height + 1);
        EXPECT_NEAR(tray.x + tray.width / 2, safe.x + safe.width / 2, 1.0f);
        // Top bar, board, tray from the top down, none over another.
        EXPECT_LE(area.y + area.height, bar.y + 1);
        EXPECT_GE(area.y, tray.y + tray.height - 1);

        engine::Rect tiles{};
        for (const auto& ref : view->Board()->Cells()) {
            // The board's own tiles, not those it handed to the tray.
            if (ref && ref->gameObject()->Parent() == view->Board()->gameObject())
                tiles = Union(tiles, ref->Rect()->WorldRect());
        }
        EXPECT_TRUE(Inside(tiles, area));
        // Refitted, not only kept inside: the board fills its area one way, or has reached its
        // largest scale.
        float fill = std::max(tiles.width / area.width, tiles.height / area.height);
        float scale = Named("Board")->GetComponent<engine::RectTransform>()->LocalScale().x;
        EXPECT_TRUE(fill > 0.97f || scale >= 1.25f - 1e-3f) << "fill " << fill;
        for (const auto& cell : view->Tray()->Cells()) {
            ASSERT_TRUE(cell);
            EXPECT_TRUE(Inside(cell->Rect()->WorldRect(), tray));
        }
    }
}

// Two pictures of every frame: one drawn by a renderer that redraws only what changed since
// its last frame, one drawn whole.
class TwoPictures {
public:
    explicit TwoPictures(engine::FrameLoop& loop) : _loop(loop) { _retained.SetRetained(true); }
    // Draws the frame the loop last ran into both; true when they are the same bytes.
    bool Draw() {
        for (engine::GeometryRenderer* r : {&_retained, &_whole}) {
            r->BeginFrame({0.18f, 0.44f, 0.56f, 1});
            _loop.OnRender.Invoke(*r);
            r->EndFrame();
        }
        if (_retained.FrameChanged() && !_retained.LastDrawnWhole()) ++partial;
        if (!_retained.FrameChanged()) ++unchanged;
        engine::Image a = _retainedDevice->ReadPixels(), b = _wholeDevice->ReadPixels();
        return !a.IsEmpty() && a.Width() == b.Width() && a.Height() == b.Height() &&
               std::memcmp(a.Data(), b.Data(), std::size_t(a.Pitch()) * std::size_t(a.Height())) ==
                   0;
    }
    void Resize(int width, int height) {
        _retainedDevice->ResizeOffscreen(width, height);
        _wholeDevice->ResizeOffscreen(width, height);
    }
    int partial = 0, unchanged = 0;

private:
    engine::FrameLoop& _loop;
    engine::ShapeCache _shapes;
    std::unique_ptr<engine::sdl::SdlRenderDevice> _retainedDevice =
        engine::sdl::SdlRenderDevice::Offscreen(engine::Screen::Width(), engine::Screen::Height());
    std::unique_ptr<engine::sdl::SdlRenderDevice> _wholeDevice =
        engine::sdl::SdlRenderDevice::Offscreen(engine::Screen::Width(), engine::Screen::Height());
    engine::GeometryRenderer _retained{*_retainedDevice, &_shapes};
    engine::GeometryRenderer _whole{*_wholeDevice, &_shapes};
};

TEST_F(GameSceneTest, RedrawingOnlyWhatChangedShowsWhatAWholeRedrawShows) {
    engine::sdl::SdlTextService text{"en"};
    engine::ITextService::SetCurrent(&text);
    engine::Screen::Set(270, 480);  // a small phone: a quarter of the pixels to compare
    engine::SceneManager::LoadScene(SceneNames::Start);
    ASSERT_TRUE(RunUntil([&] { return Ready<tripletile::MainMenu>() != nullptr; }));
    corvane::SceneLoader::LoadScene(
        3, corvane::GameLauncher::MakeSceneData(corvane::GameParams(15, nullptr)));
    tripletile::TripleTileGameView* view = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        view = engine::GameObject::FindObjectOfType<tripletile::TripleTileGameView>();
        return view && view->IsInitComplete() && !LoaderBusy();
    }));
    RunUntil([] { return false; }, 60);  // the board settles

    TwoPictures pictures(_loop);
    int frame = 0;
    auto play = [&](const char* what, int frames) {
        for (int i = 0; i < frames; ++i, ++frame) {
            Frame();
            ASSERT_TRUE(pictures.Draw()) << what << ", frame " << frame;
        }
    };
    play("the settled board", 2);
    tripletile::TripleTileGame* game = view->TileGame();
    for (int taken = 0; taken < 2; ++taken) {
        ASSERT_TRUE(RunUntil([&] { return !game->IsLocked(); }));
        auto free = std::find_if(game->Cells().begin(), game->Cells().end(),
                                 [](const auto& cell) { return cell->IsAvailable(); });
        ASSERT_NE(free, game->Cells().end());
        (*free)->Click();
        play("a tile in flight", 30);
    }
    EXPECT_GT(pictures.partial, 15);   // the flights redrew parts of the screen
    EXPECT_GT(pictures.unchanged, 0);  // and once landed, nothing

    corvane::ButtonHint* shuffle = nullptr;
    for (auto* b : engine::GameObject::FindObjectsOfType<corvane::ButtonHint>())
        if (b->Hint() && b->Hint()->LogicClass == "ShuffleHint") shuffle = b;
    ASSERT_NE(shuffle, nullptr);
    Tap(shuffle);
    play("a shuffle", 50);

    auto* languages = corvane::LocalizationService::Instance();
    ASSERT_NE(languages, nullptr);
    languages->ChangeLanguage(corvane::LocalizationService::pairs().back().Language);
    play("a language change", 10);

    Resize(360, 640, 0, 0, 0, 0);
    pictures.Resize(360, 640);
    play("a resize", 10);
    engine::ITextService::SetCurrent(nullptr);
}

}  // namespace
}  // namespace app
