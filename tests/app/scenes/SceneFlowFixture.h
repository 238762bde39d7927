// The whole game headless, driven by taps: services started by the start scene, the scenes of
// the shipped build list, blank sprites for the emoji pictures (the collection's painted ones on
// request) and helpers to wait for menus and tap rectangles by pointer events. The player has been
// here before (a language chosen, the tutorial seen) unless a test asks for a first start with
// FirstStart().
#pragma once

#include <gtest/gtest.h>

#include "TestAssets.h"
#include "app/pictures/PictureSprites.h"
#include "app/scenes/SceneList.h"
#include "app/scenes/SeasonedPlayer.h"
#include "engine/app/Screen.h"
#include "engine/input/InputRouter.h"
#include "engine/random/Random.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRuntime.h"
#include "framework/menus/MenusService.h"
#include "framework/services/ServiceFixture.h"

namespace app::testing {

class SceneFlowFixture : public corvane::testing::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        engine::Resources::SetRoot(tt::test::AssetsRoot());
        engine::Random::Seed(7);
        engine::Screen::Set(540, 960);
        engine::InputRouter::Main().Reset();
        engine::UIRuntime::Install(_loop);
        engine::Resources::RegisterProvider<engine::Sprite>(
            [](std::string_view path) -> std::shared_ptr<engine::Sprite> {
                if (path.rfind("emoji/", 0) != 0) return nullptr;
                auto sprite = std::make_shared<engine::Sprite>();
                sprite->region = {0, 0, 8, 8};
                return sprite;
            });
        RegisterScenes();
    }
    // Scenes again (after a restart), with the returning player's hook unless FirstStart().
    void RegisterScenes() {
        app::RegisterScenes();
        if (!_firstStart) _seasoned = testing::SeasonedPlayer::Install();
    }
    // The collection's pictures, painted as in the game (without emoji), for tests that win
    // levels and see them.
    static void PaintPictures() {
        app::pictures::PictureSprites::Register(
            std::make_shared<app::pictures::PictureGenerator>(nullptr));
    }
    // This run is the player's very first: the language menu and the tutorial will open.
    void FirstStart() {
        _firstStart = true;
        engine::SceneManager::SceneLoaded().Unsubscribe(_seasoned);
    }

    void TearDown() override {
        engine::UIRuntime::Uninstall();
        engine::InputRouter::Main().Reset();
        ServiceFixture::TearDown();
        engine::Resources::Reset();
    }

    // Runs frames until `done` holds; false after `limit` frames.
    template <typename F>
    bool RunUntil(F done, int limit = 60 * 60) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    static bool LoaderBusy() { return engine::SceneManager::GetSceneByName("Loader").IsLoaded(); }
    template <typename T>
    static T* Ready() {
        T* m = corvane::MenusService::GetInstance<T>();
        return m && m->IsShow() && !LoaderBusy() ? m : nullptr;
    }
    static void TapAt(engine::Vector2 p) {
        engine::InputRouter::Main().PointerDown(0, p);
        engine::InputRouter::Main().PointerUp(0, p);
    }
    static void Tap(engine::RectTransform* rt) {
        ASSERT_NE(rt, nullptr);
        engine::Rect r = rt->WorldRect();
        TapAt({r.x + r.width / 2, r.y + r.height / 2});
    }
    static void Tap(engine::Component* c) {
        ASSERT_NE(c, nullptr);
        Tap(c->GetComponent<engine::RectTransform>());
    }
    static void Tap(engine::GameObject* o) {
        ASSERT_NE(o, nullptr);
        Tap(o->GetComponent<engine::RectTransform>());
    }
    // The first live object of that name, active or not.
    static engine::GameObject* Named(const std::string& name) {
        return engine::GameObject::Find(name);
    }

    bool _firstStart = false;
    engine::SubscriptionId _seasoned = 0;
};

}  // namespace app::testing
