/*
 * Feeds pointer positions into the shared InputRouter and checks which element gets which event,
 * and in what order. Input goes in through PointerDown, PointerMove and PointerUp, or as platform
 * events through HandlePlatformEvent. What comes out lands in two lists of the fixture: buttons
 * add their name to clicks, recorders add name and event to log. The router is one object for all
 * tests, and each test ends with its pointers lifted or cancelled.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/input/BackKey.h"
#include "engine/input/InputRouter.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFixture.h"

namespace engine {
namespace {

// Writes every event it gets into a shared log as "<name>:<event>".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IPointerExitHandler,
                 public IPointerCancelHandler {
public:
    // The log is borrowed, so it must live as long as events can reach the component. Several
    // recorders may share one log, which then shows the order of events across objects.
    Recorder(std::vector<std::string>* log, bool takesDrag = true) : _log(log), _drag(takesDrag) {}
    void OnPointerDown(const PointerEventData&) override { Add("down"); }
    void OnPointerUp(const PointerEventData&) override { Add("up"); }
    void OnPointerClick(const PointerEventData&) override { Add("click"); }
    void OnBeginDrag(const PointerEventData&) override { Add("begin"); }
    void OnDrag(const PointerEventData&) override { Add("drag"); }
    void OnEndDrag(const PointerEventData&) override { Add("end"); }
    void OnPointerExit(const PointerEventData&) override { Add("exit"); }
    void OnPointerCancel(const PointerEventData&) override { Add("cancel"); }

private:
    void Add(const char* what) { _log->push_back(gameObject()->Name() + ":" + what); }
    std::vector<std::string>* _log;
    [[maybe_unused]] bool _drag;  // kept for the drag cases the recorder may refuse
};

class InputRouterTest : public UIFixture {
protected:
    // There is no move between press and release, so no drag can begin and the release counts as a
    // click.
    void Tap(Vector2 p, std::int64_t id = 0) {
        InputRouter::Main().PointerDown(id, p);
        InputRouter::Main().PointerUp(id, p);
    }
    // The position counts from the parent's lower left corner, with y growing upwards.
    Button* MakeButton(const std::string& name, float x, float y, float w, float h,
                       RectTransform* parent = nullptr) {
        auto* b = Panel(name, x, y, w, h, parent)->gameObject()->AddComponent<Button>();
        // The name is captured by value because the handler runs long after this call has
        // returned.
        b->OnClick.Subscribe([this, name] { clicks.push_back(name); });
        return b;
    }
    std::vector<std::string> clicks;
    std::vector<std::string> log;
};

TEST_F(InputRouterTest, TopMostTakerWinsThroughNestedGroupsAndMasks) {
    struct Case {
        const char* name;
        std::function<void(CanvasGroup& outer, CanvasGroup& inner)> setup;
        Vector2 tap;
        std::vector<std::string> clicked;
    };
    const Case cases[] = {
        {"later sibling on top", {}, {150, 150}, {"B"}},
        {"inner group lets the pointer through",
         [](auto&, auto& in) { in.SetBlocksRaycasts(false); },
         {150, 150},
         {"A"}},
        {"outer group lets it through both",
         [](auto& out, auto&) { out.SetBlocksRaycasts(false); },
         {150, 150},
         {"Under"}},
        {"inner group that ignores its parents still blocks",
         [](auto& out, auto& in) {
             // Alone, this would let the tap through to Under, as in the case before. The inner
             // group ignores its parents, so B still takes the tap.
             out.SetBlocksRaycasts(false);
             in.SetIgnoreParentGroups(true);
         },
         {150, 150},
         {"B"}},
        {"not interactable: the hit lands but nothing clicks",
         [](auto& out, auto&) { out.SetInteractable(false); },
         {150, 150},
         {}},
        {"a disabled group refuses nothing",
         [](auto& out, auto&) {
             out.SetBlocksRaycasts(false);
             out.SetEnabled(false);
         },
         {150, 150},
         {"B"}},
        {"inside the mask", {}, {330, 330}, {"C"}},
        {"cut away by the mask's top inset", {}, {330, 350}, {"Under"}},
        {"outside the mask altogether", {}, {330, 380}, {"Under"}},
        {"a label on a button lets the press through", {}, {55, 55}, {"Labelled"}},
    };
    // Under is made first and fills the field, so it lies below the rest and gets each tap that
    // nothing above it takes.
    MakeButton("Under", 0, 0, 400, 400);
    auto* outer = Box("Outer", 100, 100, 150, 150);
    auto* outerGroup = outer->gameObject()->AddComponent<CanvasGroup>();
    MakeButton("A", 0, 0, 100, 100, outer);
    auto* inner = Box("Inner", 30, 30, 100, 100, outer);
    auto* innerGroup = inner->gameObject()->AddComponent<CanvasGroup>();
    // A covers 100 to 200 on both axes. B is shifted by both boxes and covers 130 to 230, so the
    // tap at 150 lies over the two of them and B, being on top, wins.
    MakeButton("B", 0, 0, 100, 100, inner);
    auto* masked = Box("Masked", 300, 300, 60, 60);
    // The mask spans 300 to 360 and loses 20 at the top, so hits pass up to y = 340. The tap at
    // 330 reaches C, 350 falls into the strip cut away, and 380 lies beyond the mask although C
    // itself goes on to 400.
    masked->gameObject()->AddComponent<RectMask>()->SetInsets(
        {0, 20, 0, 0});                      // left top right bottom
    MakeButton("C", 0, 0, 60, 100, masked);  // reaches far above the mask
    MakeButton("Labelled", 40, 40, 40, 40);
    // The label covers its button exactly and is added after it, so it would take the tap if a
    // text stopped the pointer.
    Box("Label", 40, 40, 40, 40)->gameObject()->AddComponent<Text>()->SetText("OK");

    for (const auto& c : cases) {
        // The cases share the two groups, so each starts from the same flags whatever the case
        // before has set. A new case that changes another flag needs a reset for it here.
        outerGroup->SetBlocksRaycasts(true);
        outerGroup->SetInteractable(true);
        outerGroup->SetEnabled(true);
        innerGroup->SetBlocksRaycasts(true);
        innerGroup->SetIgnoreParentGroups(false);
        // Cases without a setup hold an empty std::function, and calling one throws.
        if (c.setup) c.setup(*outerGroup, *innerGroup);
        clicks.clear();
        Tap(c.tap);
        EXPECT_EQ(clicks, c.clicked) << c.name;
    }
}

TEST_F(InputRouterTest, PressDragAndReleaseArriveInOrderWithNoClickAfterADrag) {
    Panel("Pad", 0, 0, 200, 200)->gameObject()->AddComponent<Recorder>(&log);
    auto& router = InputRouter::Main();
    router.PointerDown(0, {50, 50});
    router.PointerMove(0, {53, 50});  // under the threshold: no drag yet
    // Now 20 units from the press, past the threshold: this one move reports both the begin and
    // the first drag, and the next move just a drag.
    router.PointerMove(0, {70, 50});
    router.PointerMove(0, {90, 50});
    router.PointerUp(0, {90, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"Pad:down", "Pad:begin", "Pad:drag", "Pad:drag",
                                             "Pad:up", "Pad:end"}));
    log.clear();
    router.PointerDown(0, {50, 50});
    // 5 across and 2 up is about 5.4 units in all, still too little for a drag, so the release is
    // a click.
    router.PointerMove(0, {55, 52});
    router.PointerUp(0, {55, 52});
    EXPECT_EQ(log, (std::vector<std::string>{"Pad:down", "Pad:up", "Pad:click"}));
}

TEST_F(InputRouterTest, ADragTakenByAParentEndsTheButtonsPress) {
    auto* list = Panel("List", 0, 0, 300, 300);
    list->gameObject()->AddComponent<Recorder>(&log);
    MakeButton("Item", 10, 10, 100, 50, list);
    auto& router = InputRouter::Main();
    router.PointerDown(0, {50, 30});
    // 50 units up is enough for a drag. The drag goes to List, the parent with drag handlers, and
    // Item loses its press.
    router.PointerMove(0, {50, 80});
    router.PointerUp(0, {50, 80});
    EXPECT_TRUE(clicks.empty());
    // List handles down and up as well, yet gets neither: the press belonged to Item, and the
    // parent takes over the drag alone.
    EXPECT_EQ(log, (std::vector<std::string>{"List:begin", "List:drag", "List:end"}));
    // A plain tap on the item still clicks it, and the list sees no press.
    log.clear();
    Tap({50, 30});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Item"}));
    EXPECT_TRUE(log.empty());
}

TEST_F(InputRouterTest, LeavingTheElementAndLiftingAFingerReportAnExit) {
    Panel("Pad", 0, 0, 100, 100)->gameObject()->AddComponent<Recorder>(&log);
    auto& router = InputRouter::Main();
    router.PointerDown(0, {50, 50});
    router.PointerMove(0, {250, 50});  // the mouse leaves while pressed
    router.PointerUp(0, {250, 50});    // released elsewhere: no click
    // Pad ends at x = 100, so the one move to 250 first reports the exit and then begins the drag.
    // The drag stays with Pad although the pointer is outside it, and Pad also gets the release.
    EXPECT_EQ(log, (std::vector<std::string>{"Pad:down", "Pad:exit", "Pad:begin", "Pad:drag",
                                             "Pad:up", "Pad:end"}));
    log.clear();
    Tap({50, 50}, 3);  // a finger
    // A lifted finger is no longer over anything, so an exit follows the click. The same tap with
    // id 0, in the test before, ends at the click.
    EXPECT_EQ(log, (std::vector<std::string>{"Pad:down", "Pad:up", "Pad:click", "Pad:exit"}));
}

TEST_F(InputRouterTest, FingersAreFollowedApartAndFocusLossCancelsPresses) {
    Panel("Left", 0, 0, 100, 100)->gameObject()->AddComponent<Recorder>(&log);
    Panel("Right", 200, 0, 100, 100)->gameObject()->AddComponent<Recorder>(&log);
    auto& router = InputRouter::Main();
    router.PointerDown(1, {50, 50});
    router.PointerDown(2, {250, 50});
    router.PointerUp(2, {250, 50});
    EXPECT_TRUE(router.IsPointerDown(1));
    // Finger 2 is already up, so just finger 1 is left to cancel. Left gets a cancel in place of
    // up and click.
    router.HandlePlatformEvent({PlatformEventType::FocusLost});
    EXPECT_FALSE(router.IsPointerDown(1));
    router.PointerUp(1, {50, 50});  // the release after the cancel changes nothing
    EXPECT_EQ(log, (std::vector<std::string>{"Left:down", "Right:down", "Right:up", "Right:click",
                                             "Right:exit", "Left:cancel"}));
}

TEST_F(InputRouterTest, PlatformPositionsCountFromTheTopAndTheBackKeyIsAnEvent) {
    Screen::Set(400, 400);
    MakeButton("Bottom", 0, 0, 400, 100);
    // Counted from the top of a screen 400 high, 390 is 10 above the bottom edge, inside the
    // button's 0 to 100. Without the flip the tap would land far above the button and click
    // nothing.
    PlatformEvent down{PlatformEventType::PointerDown, 10, 390, 0};
    PlatformEvent up{PlatformEventType::PointerUp, 10, 390, 0};
    InputRouter::Main().HandlePlatformEvent(down);
    InputRouter::Main().HandlePlatformEvent(up);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Bottom"}));

    int backs = 0;
    BackKey::OnPressed().Subscribe([&] { ++backs; });
    Frame();
    EXPECT_FALSE(BackKey::PressedThisFrame());
    InputRouter::Main().HandlePlatformEvent({PlatformEventType::Back});
    // The handler runs within HandlePlatformEvent, not at the next frame, while PressedThisFrame
    // stays true until the next Frame().
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(BackKey::PressedThisFrame());
    Frame();
    EXPECT_FALSE(BackKey::PressedThisFrame());
    // BackKey is static and outlives this test, whereas the handler above refers to the local
    // backs and must not be called after the test returns.
    BackKey::Reset();
}

TEST_F(InputRouterTest, ASwitchedOffButtonNeitherClicksNorTints) {
    auto* b = MakeButton("B", 0, 0, 100, 100);
    b->SetInteractable(false);
    Tap({50, 50});
    EXPECT_TRUE(clicks.empty());
    // Switched off shows as a lower alpha, pressed as a darker red channel, so the two checks tell
    // the states apart.
    EXPECT_LT(b->TargetGraphic()->DrawColor().a, 1.0f);
    b->SetInteractable(true);
    InputRouter::Main().PointerDown(0, {50, 50});
    EXPECT_LT(b->TargetGraphic()->DrawColor().r, 1.0f);  // pressed tint while held
    InputRouter::Main().PointerUp(0, {50, 50});
    // No Frame() runs between press, release and these checks, so the tint has to change at once
    // and go back to exactly white.
    EXPECT_EQ(b->TargetGraphic()->DrawColor(), Color::White());
    EXPECT_EQ(clicks, (std::vector<std::string>{"B"}));
}

}  // namespace
}  // namespace engine
