#include <gtest/gtest.h>

#include "engine/backends/sdl/SdlGraphics.h"
#include "engine/loop/FrameLoop.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"

namespace engine::sdl {
namespace {

TEST(SdlGraphicsTest, TheFirstFrameAfterASceneWentDropsTheTextsItDidNotDraw) {
    auto target = SdlRenderDevice::Offscreen(64, 64);
    ASSERT_NE(target, nullptr);
    Resources::Reset();  // the graphics register their sprite sources
    {
        SdlGraphics graphics(target->Renderer(), "en");
        SdlTextService& text = graphics.Text();
        const TextStyle style{.size = 20};
        text.Layout("Old screen", style, 0);
        text.Layout("Both screens", style, 0);
        FrameLoop::Main().OnFrameShown.Invoke();  // no scene went: nothing is dropped
        EXPECT_EQ(text.CachedCount(), 2u);

        SceneManager::SceneUnloaded().Invoke(Scene());
        text.Layout("Both screens", style, 0);  // the new screen's first frame draws these
        text.Layout("New screen", style, 0);
        FrameLoop::Main().OnFrameShown.Invoke();
        EXPECT_EQ(text.CachedCount(), 2u);
        const int layouts = text.LayoutCount();
        text.Layout("Both screens", style, 0);
        text.Layout("New screen", style, 0);
        EXPECT_EQ(text.LayoutCount(), layouts);  // both kept
        text.Layout("Old screen", style, 0);
        EXPECT_EQ(text.LayoutCount(), layouts + 1);  // dropped, laid out again

        FrameLoop::Main().OnFrameShown.Invoke();  // once per scene change
        EXPECT_EQ(text.CachedCount(), 3u);
    }
    Resources::Reset();
}

}  // namespace
}  // namespace engine::sdl
