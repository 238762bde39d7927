// A clean engine with a tick dispatcher, a menu manager and small test menus: plain ones, an
// animated one, two that share a link menu, and an overlay that hides nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/app/Updater.h"
#include "framework/menus/BaseMenu.h"
#include "framework/menus/MenusService.h"

namespace corvane::menustest {

// Menus write here through a raw pointer; the fixture owns the journal and puts its address into
// the menus its templates build. Lines stand in call order, so a test can check a sequence across
// several menus.
struct Journal {
    std::vector<std::string> lines;
};

class ProbeMenu : public BaseMenu {
public:
    Journal* journal = nullptr;
    // Null before the first SetData and also after a show without data; gotData tells the two
    // apart.
    MenuDataPtr lastData;
    bool gotData = false;
    int awakes = 0;
    int enables = 0;
    // Recomputed on every SetData from the awake count, so it holds the answer for the latest
    // call.
    bool awakeBeforeData = false;
    void Awake() override {
        BaseMenu::Awake();
        ++awakes;
    }
    void OnEnable() override { ++enables; }
    void SetData(const MenuDataPtr& data) override {
        lastData = data;
        gotData = true;
        awakeBeforeData = awakes > 0;
    }
    void ShowComplete() override { Note("ShowComplete"); }
    void HideComplete() override { Note("HideComplete"); }

private:
    void Note(const std::string& what) {
        // The prefix is the game object's name, not the class name, so expected lines such as
        // PlainMenu.ShowComplete rely on the object being named after its menu. A menu without a
        // journal notes nothing.
        if (journal) journal->lines.push_back(gameObject()->Name() + "." + what);
    }
};

// The service looks menus up by class, so each role needs a C++ type of its own, even with an
// empty body.
class PlainMenu : public ProbeMenu {};
class OtherMenu : public ProbeMenu {};
class AnimatedMenu : public ProbeMenu {};
class LinkedMenuA : public ProbeMenu {};
class LinkedMenuB : public ProbeMenu {};
class OverlayMenu : public ProbeMenu {};
class SharedBar : public ProbeMenu {};
class SecondBar : public ProbeMenu {};
// Linked by LinkedMenuA but left out of _linkMenusPrefabs, which gives the tests a link that
// cannot be resolved.
class MissingBar : public ProbeMenu {};
class UnlistedMenu : public ProbeMenu {};

// "show" and "hide" each last 0.25 s; both triggers may restart their own state.
inline std::shared_ptr<engine::AnimatorController> ShowHideController() {
    auto clip = [](const char* name, float from, float to) {
        auto c = std::make_shared<engine::AnimationClip>(name);
        c->SetUniformScale(engine::AnimationCurve{{0.0f, from}, {0.25f, to}});
        return c;
    };
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("idle", nullptr)
        .AddState("show", clip("show", 0.5f, 1.0f))
        .AddState("hide", clip("hide", 1.0f, 0.5f));
    controller->AddTransition({.to = "show", .trigger = "show", .canTransitionToSelf = true});
    controller->AddTransition({.to = "hide", .trigger = "hide", .canTransitionToSelf = true});
    return controller;
}

class MenusFixture : public engine::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(updater.TryBecomeInstance());
        updater.Resume();
        // PlainMenu stays first: the start menu test takes entry 0 and expects PlainMenu to be
        // shown.
        data._menusPrefabs = {Plain<PlainMenu>(),
                              Plain<OtherMenu>(),
                              Animated(),
                              Linked<LinkedMenuA>({Plain<SharedBar>(), Plain<MissingBar>()}),
                              Linked<LinkedMenuB>({Plain<SharedBar>(), Plain<SecondBar>()}),
                              Overlay()};
        data._linkMenusPrefabs = {Plain<SharedBar>(), Plain<SecondBar>()};
        auto* root = engine::GameObject::Create("Menus");
        service = root->AddComponent<MenusService>();
        // The service gets the address of data, and tests add a template or a start menu to it
        // after this call, so data has to stay in place while the service runs.
        service->Configure(&data, nullptr, nullptr);
    }

    template <typename T>
    MenuTemplatePtr Plain() {
        return MenuTemplate::Of<T>(
            [this](engine::GameObject& o) { o.AddComponent<T>()->journal = &journal; });
    }
    MenuTemplatePtr Animated() {
        return MenuTemplate::Of<AnimatedMenu>([this](engine::GameObject& o) {
            o.AddComponent<engine::RectTransform>();
            // The animator goes on before the menu, so it is already on the object when the menu
            // component is created.
            o.AddComponent<engine::Animator>()->SetController(ShowHideController());
            o.AddComponent<AnimatedMenu>()->journal = &journal;
        });
    }
    template <typename T>
    MenuTemplatePtr Linked(std::vector<MenuTemplatePtr> links) {
        // The builder runs after Linked has returned, so links is captured by value; a reference
        // would dangle.
        return MenuTemplate::Of<T>([this, links](engine::GameObject& o) {
            auto* menu = o.AddComponent<T>();
            menu->journal = &journal;
            menu->SetLinkMenusPrefabs(links);
        });
    }
    MenuTemplatePtr Overlay() {
        return MenuTemplate::Of<OverlayMenu>([this](engine::GameObject& o) {
            auto* menu = o.AddComponent<OverlayMenu>();
            menu->journal = &journal;
            menu->SetNeedHideOtherMenus(false);
        });
    }

    // One frame: animators advance, then the dispatcher ticks the menus.
    void Step(double seconds = 1.0 / 60.0) {
        Frame(seconds);
        updater.DispatchFrame(float(seconds), float(seconds));
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) Step();
    }

    template <typename T>
    T* Live() {
        return MenusService::GetInstance<T>();
    }
    template <typename T>
    bool Shown() {
        // Both conditions matter: during a hide animation IsShow is already false while the object
        // is still active. A menu that was not created yet counts as not shown.
        T* m = Live<T>();
        return m && m->IsShow() && m->gameObject()->ActiveSelf();
    }

    Updater updater;
    MenusData data;
    MenusService* service = nullptr;
    Journal journal;
};

}  // namespace corvane::menustest
