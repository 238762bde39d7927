/*
 * Opens popups through a PopupOpener and directly, then taps and steps frames to see how they
 * close, hide or fail to open. A template is a function that fits out a GameObject and has to
 * leave a Popup on it. Opening and closing take time, so the tests let 30 frames pass before they
 * judge the outcome.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/popup/Popup.h"
#include "engine/popup/PopupOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFixture.h"

namespace engine {
namespace {

class PopupTest : public UIFixture {
protected:
    // Press and release fall on the same point with no frame in between.
    void Tap(Vector2 p) {
        InputRouter::Main().PointerDown(0, p);
        InputRouter::Main().PointerUp(0, p);
    }
    // A 100 x 100 dialog in the middle of its parent.
    static void Dialog(GameObject& o) {
        o.SetName("Dialog");
        auto* rt = o.AddComponent<RectTransform>();
        rt->SetSizeDelta({100, 100});
        o.AddComponent<UIImage>();
        o.AddComponent<Popup>();
    }
};

TEST_F(PopupTest, TheOpenerOpensItsPopupOverADimmingBackgroundThatClosesIt) {
    int underClicks = 0;
    // This button fills the area beneath the popup, so a tap that gets through the background is
    // counted as a click.
    Panel("Under", 0, 0, 400, 400)->gameObject()->AddComponent<Button>()->OnClick.Subscribe([&] {
        ++underClicks;
    });
    // The popup's parent is small, moved and scaled; the background still covers the screen.
    auto* holder = Box("Holder", 100, 100, 200, 200);
    holder->SetLocalScale({0.5f, 0.5f});
    auto* opener = GameObject::Create("Opener")->AddComponent<PopupOpener>();
    opener->SetPopupPrefab(&PopupTest::Dialog);
    opener->SetParent(holder->gameObject());

    Popup* popup = opener->OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsOpen());
    // Held as Refs because both objects are destroyed by closing, and the test asks afterwards
    // whether they are gone.
    Ref<GameObject> dialog = popup->gameObject();
    Ref<GameObject> background = popup->Background();
    ASSERT_TRUE(background);
    // The background sits directly before the dialog among its siblings, so no other sibling comes
    // between the two.
    EXPECT_EQ(background->SiblingIndex() + 1, dialog->SiblingIndex());
    Rect covered = background->GetComponent<RectTransform>()->WorldRect();
    EXPECT_NEAR(covered.x, 0.0f, 0.01f);
    EXPECT_NEAR(covered.width, 400.0f, 0.01f);
    EXPECT_NEAR(covered.height, 400.0f, 0.01f);
    int closed = 0;
    popup->OnClosed.Subscribe([&] { ++closed; });
    Frames(30);

    Tap({150, 150});  // on the dialog: it stays
    Frames(30);
    EXPECT_TRUE(dialog);
    Tap({10, 10});  // on the dimmed rest of the screen
    // The tap that closes the popup is used up by the background and does not also click the
    // button beneath.
    EXPECT_EQ(underClicks, 0);
    Tap({10, 10});  // a second tap while it closes changes nothing
    Frames(30);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(dialog);
    EXPECT_FALSE(background);
    // The same spot reaches the button once the background is gone.
    Tap({10, 10});
    EXPECT_EQ(underClicks, 1);
}

TEST_F(PopupTest, ClosingRunsInRealTimeAndAKeptPopupIsOnlyHidden) {
    // With game time stopped, a close that ran on scaled time would not finish within the frames
    // below.
    Time::SetTimeScale(0.0f);
    GameObject* o = GameObject::Instantiate(&PopupTest::Dialog, canvas->gameObject());
    auto* popup = o->GetComponent<Popup>();
    // With this off, closing deactivates the object instead of destroying it, so the plain
    // pointers stay usable and the popup can be opened again.
    popup->SetDestroyOnClose(false);
    popup->SetAddBackgroundOnOpen(false);
    popup->Open();
    EXPECT_EQ(popup->Background(), nullptr);
    Frames(30);
    popup->Close();
    Frames(30);
    EXPECT_FALSE(o->ActiveSelf());
    EXPECT_FALSE(popup->IsOpen());
    popup->Open();
    EXPECT_TRUE(o->ActiveSelf());
    // The time scale is shared, so it is put back for whatever runs next.
    Time::SetTimeScale(1.0f);
}

TEST_F(PopupTest, AnOpenerWithoutAUsableTemplateSaysSoAndOpensNothing) {
    LogCapture log;
    auto* opener = GameObject::Create("Opener", canvas->gameObject())->AddComponent<PopupOpener>();
    EXPECT_EQ(opener->OpenPopup(), nullptr);
    opener->SetPopupPrefab([](GameObject& o) { o.SetName("NotAPopup"); });
    EXPECT_EQ(opener->OpenPopup(), nullptr);
    // Gives a rejected object that is only marked for destruction a frame to disappear before it
    // is searched for.
    Frame();
    EXPECT_EQ(canvas->gameObject()->FindChild("NotAPopup"), nullptr);
    // Each failed attempt logs its own reason once, ending in the name of the opener's object.
    EXPECT_EQ(log.Count(LogLevel::Error, "PopupOpener: no popup template is set on Opener"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "PopupOpener: the template made no Popup on Opener"), 1);
}

}  // namespace
}  // namespace engine
