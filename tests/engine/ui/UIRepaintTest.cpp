/*
 * Checks the flag that says a new frame must be drawn: a screen at rest leaves it clear, a visible
 * change sets it. One scene holds a centred layout, a scale animation, a canvas group and a scroll
 * list; the test lets it settle, then makes one change at a time. Repaint::Consume both reads and
 * clears the flag, so it has to be emptied before a check that should see only its own frames.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/render/Repaint.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFixture.h"

namespace engine {
namespace {

// A still screen must not ask to be drawn again, or an idle game keeps the CPU busy.
class UIRepaintTest : public UIFixture {
protected:
    // Whether anything asked for a repaint since the last call, these frames included.
    bool RepaintDuring(int frames) {
        Frames(frames);
        return Repaint::Consume();
    }
};

TEST_F(UIRepaintTest, AStillScreenStaysStillAndEveryKindOfChangeAsksForADraw) {
    auto* column = Box("Column", 0, 0, 200, 400);
    auto* layout = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->SetFitContent(true);
    layout->SetChildAlignment(TextAlign::Center, VerticalAlign::Middle);
    // The fractional sizes give the centred layout fractional positions, so a layout that wrote
    // slightly different values from frame to frame would show up as a repaint.
    auto* tile = Panel("Tile", 0, 0, 100, 33.3f, column);
    Panel("Other", 0, 0, 77.7f, 21.1f, column);
    auto* group = tile->gameObject()->AddComponent<CanvasGroup>();
    auto clip = std::make_shared<AnimationClip>("pop");
    clip->SetUniformScale({{0, 0.5f}, {0.2f, 1}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("pop", clip);
    auto* animator = tile->gameObject()->AddComponent<Animator>();
    animator->SetController(controller);
    auto* view = Panel("List", 200, 0, 200, 200);
    auto* list = view->gameObject()->AddComponent<ScrollList>();
    list->SetContent(Box("Content", 0, 0, 200, 600, view));

    EXPECT_TRUE(RepaintDuring(5));  // the animation plays
    Frames(30);
    Repaint::Consume();
    EXPECT_FALSE(RepaintDuring(30)) << "layouts, a finished animation and a list at rest";

    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"colour", [&] { tile->gameObject()->GetComponent<UIImage>()->SetColor(Color::Black()); }},
        {"group alpha", [&] { group->SetAlpha(0.5f); }},
        {"position",
         [&] {
             view->SetAnchoredPosition({210, 0});
         }},
        {"a tween step", [&] { Tweens::Fade(group, 1.0f, 1.0f); }},
        {"a new state", [&] { animator->Play("pop"); }},
        {"a scroll", [&] { list->SetVerticalNormalizedPosition(0.0f); }},
    };
    // The cases share one scene, so their order matters: "group alpha" leaves the group at 0.5,
    // which gives the later tween towards 1 something to change.
    for (const auto& c : cases) {
        Repaint::Consume();
        c.change();
        EXPECT_TRUE(RepaintDuring(1)) << c.name;
    }
    // The fade had only one frame to run and would go on changing the alpha; the 30 frames then
    // let the replayed clip end.
    TweenManager::Main().KillAll();
    Frames(30);
    Repaint::Consume();
    EXPECT_FALSE(RepaintDuring(30));
    // Setting what is already there changes nothing on screen.
    Repaint::Consume();
    group->SetAlpha(group->Alpha());
    tile->SetAnchoredPosition(tile->AnchoredPosition());
    EXPECT_FALSE(RepaintDuring(1));
}

}  // namespace
}  // namespace engine
