/*
 * Loads the demo scene, works it through the shared input router with one pointer, and reads the
 * effect from the live objects. Tap positions come from an object's world rectangle, so the scene
 * has to be up before a test asks for them. Router and tween manager are global, so they are
 * cleared around the tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/demo/WidgetsDemo.h"
#include "engine/EngineFixture.h"
#include "engine/app/Screen.h"
#include "engine/input/InputRouter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

// The demo driven as a person would: taps and a drag on a phone-sized screen.
class WidgetsDemoTest : public engine::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::InputRouter::Main().Reset();
        engine::Screen::Set(540, 960);
        RegisterDemoScenes();
        engine::SceneManager::LoadScene(DemoNames::Widgets);
        Frames(2);
    }
    void TearDown() override {
        engine::InputRouter::Main().Reset();
        engine::TweenManager::Main().KillAll();
        EngineFixture::TearDown();
    }
    // An unknown name fails the test but still yields a default point, so the test runs on instead
    // of reading through null.
    static engine::Vector2 CentreOf(const char* name) {
        engine::GameObject* o = engine::GameObject::Find(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? o->GetComponent<engine::RectTransform>()->WorldRect().Center()
                 : engine::Vector2{};
    }
    // Press and release fall on the same point with no movement between them; the frame afterwards
    // lets the scene react before the caller checks anything.
    void Tap(engine::Vector2 p) {
        engine::InputRouter::Main().PointerDown(1, p);
        engine::InputRouter::Main().PointerUp(1, p);
        Frame();
    }
};

TEST_F(WidgetsDemoTest, ButtonsCountAndOpenAPopupThatATapOutsideCloses) {
    Tap(CentreOf("Tap me"));
    Tap(CentreOf("Tap me"));
    auto* label =
        engine::GameObject::Find("Tap me")->FindChild("Label")->GetComponent<engine::Text>();
    EXPECT_EQ(label->GetText(), "Tapped 2");
    int refused = 0;
    for (const char* name : {"Disabled", "In a group"}) {  // switched off; in a locked group
        engine::GameObject::Find(name)->GetComponent<engine::Button>()->OnClick.Subscribe(
            [&] { ++refused; });
        Tap(CentreOf(name));
    }
    EXPECT_EQ(refused, 0);

    Tap(CentreOf("Popup"));
    // The Ref turns false once its object is destroyed, which is how the check after the closing
    // tap sees that the popup is gone.
    engine::Ref<engine::GameObject> popup = engine::GameObject::Find("DemoPopup");
    ASSERT_TRUE(popup);
    Frames(30);
    Tap(CentreOf("Tap me"));  // under the dimming background: taken by it, the popup closes
    Frames(30);
    EXPECT_FALSE(popup);
    EXPECT_EQ(label->GetText(), "Tapped 2");
}

TEST_F(WidgetsDemoTest, TheListScrollsUnderADrag) {
    auto* list = engine::GameObject::Find("List")->GetComponent<engine::ScrollList>();
    engine::Vector2 p = CentreOf("List");
    auto& router = engine::InputRouter::Main();
    router.PointerDown(1, p);
    // Ten moves of 8 units with a frame each carry the pointer 80 units along y. The release
    // repeats the last point, so it adds no movement of its own.
    for (int i = 1; i <= 10; ++i) {
        router.PointerMove(1, {p.x, p.y + 8.0f * i});
        Frame();
    }
    router.PointerUp(1, {p.x, p.y + 80});
    EXPECT_LT(list->VerticalNormalizedPosition(), 1.0f);
    // The release may leave the list moving, so it gets 300 frames to come to rest.
    Frames(300);
    EXPECT_TRUE(list->Physics().Settled());
}

}  // namespace
}  // namespace app
