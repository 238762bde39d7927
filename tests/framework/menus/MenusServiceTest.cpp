/*
 * Drives the menu manager's static calls and checks which menus end up shown, which events are
 * raised and which completion lines reach the journal. Menus without an animator finish inside the
 * call, so those tests assert at once; animated ones need frames stepped until the show or hide
 * state has played. Events and journal differ: a hide event is raised even for a menu that is
 * already hidden, while a journal line appears when a change has completed. The button and helper
 * components near the end act on the same manager.
 */
#include <gtest/gtest.h>

#include "framework/menus/ButtonCloseMenu.h"
#include "framework/menus/ButtonOpenMenu.h"
#include "framework/menus/MenuHelperEvents.h"
#include "framework/menus/MenusFixture.h"
#include "framework/menus/MenusService.h"

namespace corvane::menustest {
namespace {

using engine::LogLevel;

class MenusServiceTest : public MenusFixture {
protected:
    // Records every show and hide event as "+Class" / "-Class".
    std::vector<std::string> events;
    void Watch() {
        // The callbacks record from here on, so a test calls Watch after those setup shows whose
        // events should not count.
        MenusService::OnShowMenuRegistr(
            [this](BaseMenu* m) { events.push_back("+" + m->MenuClass()); });
        MenusService::OnHideMenuRegistr(
            [this](BaseMenu* m) { events.push_back("-" + m->MenuClass()); });
    }
};

TEST(MenuClassNameTest, ShortNames) {
    EXPECT_EQ(MenuClassName<PlainMenu>(), "PlainMenu");
    EXPECT_EQ(MenuClassName<MenusService>(), "MenusService");
    EXPECT_EQ(MenuClassName<int>(), "int");
}

TEST_F(MenusServiceTest, ShowWithoutAnimatorIsImmediateAndHidesTheOthers) {
    Watch();
    MenusService::Show<PlainMenu>();
    ASSERT_TRUE(Shown<PlainMenu>());
    // The hide pass sweeps the new menu too, yet no HideComplete is noted, because it was already
    // hidden.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"PlainMenu.ShowComplete"}));
    MenusService::Show<OtherMenu>();
    EXPECT_TRUE(Shown<OtherMenu>());
    EXPECT_FALSE(Live<PlainMenu>()->IsShow());
    EXPECT_FALSE(Live<PlainMenu>()->gameObject()->ActiveSelf());
    // The hide pass reaches every created menu, the new one included (already hidden).
    EXPECT_EQ(events, (std::vector<std::string>{"-PlainMenu", "+PlainMenu", "-PlainMenu",
                                                "-OtherMenu", "+OtherMenu"}));
    // Drawn above its siblings.
    auto* parent = Live<OtherMenu>()->gameObject()->Parent();
    EXPECT_EQ(parent->Child(parent->ChildCount() - 1), Live<OtherMenu>()->gameObject());
}

TEST_F(MenusServiceTest, ShowingAShownMenuHidesAndShowsItAgainWithTheNewData) {
    Watch();
    MenusService::Show<PlainMenu>();
    auto data = std::make_shared<engine::DataTable>();
    data->Set("k", 1);
    MenusService::Show<PlainMenu>(data);
    EXPECT_TRUE(Shown<PlainMenu>());
    EXPECT_EQ(Live<PlainMenu>()->lastData, data);
    EXPECT_EQ(events,
              (std::vector<std::string>{"-PlainMenu", "+PlainMenu", "-PlainMenu", "+PlainMenu"}));
    EXPECT_EQ(journal.lines.size(), 3u);  // show, hide, show
}

// A menu is made hidden: awake (before its data) at once, enabled once per show and never
// while hidden, its link menus likewise.
TEST_F(MenusServiceTest, AMenuIsEnabledOncePerShowAndAwakeBeforeItsData) {
    MenusService::Show<LinkedMenuA>();
    auto* menu = Live<LinkedMenuA>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->awakeBeforeData);
    EXPECT_EQ(menu->awakes, 1);
    EXPECT_EQ(menu->enables, 1);
    ASSERT_FALSE(menu->LinkMenus().empty());
    auto* bar = dynamic_cast<SharedBar*>(menu->LinkMenus()[0].Get());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->awakes, 1);
    EXPECT_EQ(bar->enables, 1);
    MenusService::Show<PlainMenu>();
    auto* plain = Live<PlainMenu>();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->enables, 1);
    MenusService::Show<LinkedMenuA>();
    // The same instance is shown again: Awake stays at 1 while the enable counts go from 1 to 2
    // for the menu and its bar.
    EXPECT_EQ(menu->awakes, 1);
    EXPECT_EQ(menu->enables, 2);
    EXPECT_EQ(bar->enables, 2);
    EXPECT_EQ(plain->enables, 1);
    // A link menu listed by a menu never shown yet sleeps hidden: awake, not enabled.
    auto* second = MenusService::GetLinkMenu(data._linkMenusPrefabs[1]);
    ASSERT_NE(second, nullptr);
    auto* secondBar = dynamic_cast<SecondBar*>(second);
    ASSERT_NE(secondBar, nullptr);
    EXPECT_EQ(secondBar->awakes, 1);
    EXPECT_EQ(secondBar->enables, 0);
}

TEST_F(MenusServiceTest, OverlayLeavesEveryOtherMenuShown) {
    MenusService::Show<LinkedMenuA>();
    MenusService::Show<OverlayMenu>();
    EXPECT_TRUE(Shown<LinkedMenuA>());
    EXPECT_TRUE(Shown<OverlayMenu>());
    EXPECT_TRUE(Live<SharedBar>() == nullptr);  // link menus are not main menus
    auto links = Live<LinkedMenuA>()->LinkMenus();
    // LinkedMenuA names two link menus, but MissingBar has no template, so one of the two remains.
    ASSERT_EQ(links.size(), 1u);
    EXPECT_TRUE(links[0]->IsShow());
}

TEST_F(MenusServiceTest, SharedLinkMenuStaysShownAndOthersAreHidden) {
    engine::LogCapture log;
    MenusService::Show<LinkedMenuA>();
    // MissingBar is not among the link templates: left out with an error.
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "InstantiateMenu: ERROR Prefab is null for type = MissingBar"));
    BaseMenu* shared = Live<LinkedMenuA>()->LinkMenus().at(0).Get();
    ASSERT_TRUE(shared->IsShow());
    // Drops the lines of the first show, so the loop below checks what the switch from LinkedMenuA
    // to LinkedMenuB wrote.
    journal.lines.clear();
    MenusService::Show<LinkedMenuB>();
    auto links = Live<LinkedMenuB>()->LinkMenus();
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].Get(), shared);  // one instance per class
    EXPECT_TRUE(shared->IsShow());
    EXPECT_TRUE(links[1]->IsShow());
    // The shared bar was never hidden on the way.
    for (auto& line : journal.lines) EXPECT_NE(line, "SharedBar.HideComplete");
    // A menu that lists no link menus hides the ones left shown.
    MenusService::Show<PlainMenu>();
    EXPECT_FALSE(shared->IsShow());
    EXPECT_FALSE(links[1]->IsShow());
}

TEST_F(MenusServiceTest, FailuresAreLoggedAndChangeNothing) {
    engine::LogCapture log;
    // An unknown name and a null template are ignored without a log line. This check comes before
    // the failing calls below, since the same capture collects their errors.
    MenusService::Show(std::string("NoSuchMenu"));
    MenusService::Show(MenuTemplatePtr{});
    EXPECT_TRUE(log.Entries().empty());

    // A valid template is not enough: its class has to be in the service's list, and this one is
    // not.
    MenusService::Show(MenuTemplate::Of<UnlistedMenu>([](engine::GameObject&) {}));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error,
                     "MenusService.ShowWithType: Not find menu prefab for type = UnlistedMenu"));
    MenusService::Hide(static_cast<const BaseMenu*>(nullptr));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "MenusService.HideWithType: menuType is null"));
    // PlainMenu is listed but was not shown yet, and Hide does not create it, as the IsContains
    // check at the end confirms.
    MenusService::Hide<PlainMenu>();
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "MenusService.HideWithType: not find menu in _menusMap"));
    EXPECT_FALSE(MenusService::IsContains<PlainMenu>());
}

TEST_F(MenusServiceTest, HidingAHiddenMenuRaisesTheEventAgain) {
    MenusService::Show<PlainMenu>();
    MenusService::Hide<PlainMenu>();
    // Registered after the first hide, so the single event expected below comes from the second
    // one.
    Watch();
    journal.lines.clear();
    MenusService::Hide<PlainMenu>();
    EXPECT_EQ(events, (std::vector<std::string>{"-PlainMenu"}));
    EXPECT_TRUE(journal.lines.empty());
}

TEST_F(MenusServiceTest, AnimatedShowEndsWithTheShowState) {
    engine::LogCapture log(false);
    MenusService::Show<AnimatedMenu>();
    auto* menu = Live<AnimatedMenu>();
    // IsShow is true as soon as the show starts; ShowComplete waits for the end of the clip.
    EXPECT_TRUE(menu->IsShow());
    EXPECT_TRUE(journal.lines.empty());
    Steps(10);  // 0.17 s of 0.25
    EXPECT_TRUE(journal.lines.empty());
    // 18 steps make 0.3 s, past the 0.25 s of the clip with a few frames to spare.
    Steps(8);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"AnimatedMenu.ShowComplete"}));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "BaseMenu: end show AnimatedMenu"));
    // A shown menu costs no per-frame work.
    EXPECT_FALSE(menu->GetComponent<engine::Animator>()->Enabled());
}

TEST_F(MenusServiceTest, HideDuringTheShowAnimationEndsWithTheHideState) {
    MenusService::Show<AnimatedMenu>();
    auto* menu = Live<AnimatedMenu>();
    // 5 steps are 0.083 s, so the hide cuts in while the show still has about 0.167 s to play.
    Steps(5);
    MenusService::Hide<AnimatedMenu>();
    EXPECT_TRUE(menu->gameObject()->ActiveSelf());  // stays until the hide has played
    // 10 more steps bring the hide to 0.167 s of its 0.25 s, about when the uninterrupted show
    // would have ended. The object has to stay active until the next 8 steps take the hide to 0.3
    // s.
    Steps(10);
    EXPECT_TRUE(journal.lines.empty());  // the show never completed
    EXPECT_TRUE(menu->gameObject()->ActiveSelf());
    Steps(8);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"AnimatedMenu.HideComplete"}));
    EXPECT_FALSE(menu->gameObject()->ActiveSelf());
}

// Counts the dispatcher's calls.
class CountedMenu : public ProbeMenu {
public:
    int ticks = 0;
    void Tick() override {
        ++ticks;
        BaseMenu::Tick();
    }
};

TEST_F(MenusServiceTest, AHideRightAfterTheShowEndedLeavesTheDispatcherForGood) {
    // Added after Configure; the service reads the list through its pointer, so Show finds the
    // later entry.
    data._menusPrefabs.push_back(MenuTemplate::Of<CountedMenu>([this](engine::GameObject& o) {
        o.AddComponent<engine::RectTransform>();
        o.AddComponent<engine::Animator>()->SetController(ShowHideController());
        o.AddComponent<CountedMenu>()->journal = &journal;
    }));
    MenusService::Show<CountedMenu>();
    auto* menu = Live<CountedMenu>();
    // Stops on the very step that noted ShowComplete, so the hide below falls in the gap before
    // the dispatcher's next pass. The cap of 30 steps, 0.5 s, ends the loop if the line does not
    // come.
    for (int i = 0; i < 30 && journal.lines.empty(); ++i) Step();
    ASSERT_EQ(journal.lines, (std::vector<std::string>{"CountedMenu.ShowComplete"}));
    // Hidden before the dispatcher has taken the ended show's unregistration out.
    menu->Hide();
    for (int i = 0; i < 30 && journal.lines.size() < 2; ++i) Step();
    ASSERT_EQ(journal.lines.back(), "CountedMenu.HideComplete");
    // One more pass lets the dispatcher drop the menu before the count is taken; a later rise
    // would mean that it is still registered.
    Step();
    int ticks = menu->ticks;
    Steps(5);
    EXPECT_EQ(menu->ticks, ticks);
}

TEST_F(MenusServiceTest, ButtonsReachTheLiveMenuByClassName) {
    auto* open = engine::GameObject::Create("Open")->AddComponent<ButtonOpenMenu>();
    // The target is a class name held as a string, so renaming the class breaks the link without a
    // compile error.
    open->_menuStr = "OtherMenu";
    open->OnClick();
    EXPECT_TRUE(Shown<OtherMenu>());

    // A close button with no next menu hides the menu it sits in.
    auto* close = engine::GameObject::Instantiate(
        [](engine::GameObject& o) { o.AddComponent<ButtonCloseMenu>(); },
        Live<OtherMenu>()->gameObject());
    // The button was created under OtherMenu's object, which is how it finds the menu to hide; one
    // frame passes before its first click.
    Step();
    close->GetComponent<ButtonCloseMenu>()->OnClick();
    EXPECT_FALSE(Live<OtherMenu>()->IsShow());
    // With a next menu it shows that one.
    close->GetComponent<ButtonCloseMenu>()->_nextMenuStr = "PlainMenu";
    // OtherMenu is already hidden at this point, so what this click is checked for is the show of
    // the next menu.
    close->GetComponent<ButtonCloseMenu>()->OnClick();
    EXPECT_TRUE(Shown<PlainMenu>());
}

TEST_F(MenusServiceTest, HelperEventsPassOneValueOrNoTable) {
    auto* helper = engine::GameObject::Create("Helper")->AddComponent<MenuHelperEvents>();
    helper->_menu = MenusService::GetMenu("PlainMenu");
    helper->_textKey = "title";
    helper->ShowMenu();
    auto* menu = Live<PlainMenu>();
    // lastData starts out null, so the null check below proves nothing by itself; gotData shows
    // that SetData did run.
    EXPECT_TRUE(menu->gotData);
    EXPECT_EQ(menu->lastData, nullptr);  // neither text nor asset: no table at all

    helper->_textValue = "Hello";
    helper->ShowMenu();
    ASSERT_NE(menu->lastData, nullptr);
    EXPECT_EQ(menu->lastData->Get<std::string>("title"), "Hello");
    EXPECT_EQ(menu->lastData->Count(), 1u);

    helper->HideMenu();
    EXPECT_FALSE(menu->IsShow());
}

TEST_F(MenusServiceTest, StartMenuIsShownOnTheFirstFrameThenInitCompletes) {
    data._startMenu = data._menusPrefabs[0];
    bool complete = false;
    // Shown is read inside the callback, so complete becomes true if the start menu is already up
    // at the moment init completes, not merely some time later.
    service->OnInitComplete.Subscribe([&] { complete = Shown<PlainMenu>(); });
    Step();
    EXPECT_TRUE(complete);
}

}  // namespace
}  // namespace corvane::menustest
