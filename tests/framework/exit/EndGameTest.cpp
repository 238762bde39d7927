// The back key's one rule and the exit popup: what is open closes first (a popup, then a menu
// marked to close), then the scene's own menu for the key, else the exit popup, one at a time.
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/loop/PlatformEvent.h"
#include "engine/popup/Popup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRuntime.h"
#include "framework/exit/EndGame.h"
#include "framework/menus/BackClosesMenu.h"
#include "framework/menus/MenusFixture.h"

namespace corvane {
namespace {

using menustest::PlainMenu;
using menustest::ProbeMenu;
class ShopMenu : public ProbeMenu {};

void Dialog(engine::GameObject& o) {
    o.SetName("ExitDialog");
    o.AddComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
    o.AddComponent<engine::UIImage>();
    o.AddComponent<engine::Popup>();
}

class EndGameTest : public menustest::MenusFixture {
protected:
    void SetUp() override {
        MenusFixture::SetUp();
        data._menusPrefabs.push_back(MenuTemplate::Of<ShopMenu>([](engine::GameObject& o) {
            o.AddComponent<ShopMenu>()->SetNeedHideOtherMenus(false);
            o.AddComponent<BackClosesMenu>();
        }));
        auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        canvas->FitToScreen({400, 400});
        auto* rt = engine::RectTransform::Create("Exit", canvas->Rect());
        rt->Stretch();
        endGame = rt->gameObject()->AddComponent<EndGame>();
        endGame->SetPopupEndPrefab(Dialog);
        engine::UIRuntime::Install(_loop);
    }
    void TearDown() override {
        engine::UIRuntime::Uninstall();
        MenusFixture::TearDown();
    }
    // A frame in which the platform reports the back key.
    void PressBack() {
        _loop.RunFrame(1.0 / 60.0, {engine::PlatformEvent{engine::PlatformEventType::Back}});
        updater.DispatchFrame(1.0f / 60.0f, 1.0f / 60.0f);
    }
    static int Popups() {
        return int(engine::GameObject::FindObjectsOfType<engine::Popup>().size());
    }

    EndGame* endGame = nullptr;
};

TEST_F(EndGameTest, TheKeyAsksBeforeQuittingAndASecondPressClosesTheQuestion) {
    engine::LogCapture log;
    PressBack();
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Info, "un_esc"), 1);
    engine::Ref<engine::GameObject> first = endGame->CurrentPopup();
    ASSERT_TRUE(first);
    EXPECT_EQ(Popups(), 1);
    // Pressed again while it is open: it closes, and no second one comes, even while it is
    // still on its way out.
    PressBack();
    PressBack();
    EXPECT_EQ(Popups(), 1);
    Steps(30);
    EXPECT_FALSE(first);
    EXPECT_EQ(Popups(), 0);
    PressBack();
    EXPECT_TRUE(endGame->CurrentPopup());
    EXPECT_EQ(Popups(), 1);
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    endGame->QuitGame();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(EndGameTest, WhatIsOpenClosesFirstThenTheScenesOwnMenuOpens) {
    using R = EndGame::BackResult;
    MenusService::Show<PlainMenu>();
    MenusService::Show<ShopMenu>();
    Steps(2);
    ASSERT_TRUE(Shown<ShopMenu>());
    auto* other = engine::GameObject::Instantiate(Dialog, endGame->gameObject());
    other->GetComponent<engine::Popup>()->Open();

    EXPECT_EQ(endGame->HandleBackButton(), R::ClosedPopup);
    EXPECT_EQ(endGame->HandleBackButton(), R::ClosedMenu);
    Steps(2);
    EXPECT_FALSE(Shown<ShopMenu>());
    // The plain menu is the scene's own: it stays, and the key asks about quitting.
    EXPECT_EQ(endGame->HandleBackButton(), R::ExitPopup);
    EXPECT_EQ(endGame->HandleBackButton(), R::ClosedPopup);
    Steps(30);

    int sceneMenus = 0;
    endGame->SetSceneBackAction([&] { ++sceneMenus; });
    EXPECT_EQ(endGame->HandleBackButton(), R::SceneMenu);
    EXPECT_EQ(sceneMenus, 1);
    EXPECT_FALSE(endGame->CurrentPopup());
    EXPECT_TRUE(Shown<PlainMenu>());
}

}  // namespace
}  // namespace corvane
