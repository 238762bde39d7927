// See MenuScene.h.
#include "app/scenes/MenuScene.h"

#include <memory>

#include "app/design/Theme.h"
#include "app/design/Ui.h"
#include "app/scenes/AdsSetup.h"
#include "app/scenes/ExitPopup.h"
#include "app/scenes/GameScene.h"
#include "app/scenes/PortraitColumn.h"
#include "app/scenes/SharedPanels.h"
#include "app/scenes/menu/CoinShop.h"
#include "app/scenes/menu/DifficultyMenuLayout.h"
#include "app/scenes/menu/MainMenuLayout.h"
#include "app/scenes/menu/WheelMenu.h"
#include "app/scenes/settings/SettingsPanels.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "framework/ads/SafeArea.h"
#include "framework/app/inject/InjectService.h"
#include "framework/menus/MenusService.h"
#include "framework/menus/language/LocalizationChecker.h"
#include "framework/services/AppService.h"
#include "framework/services/sound/BGMController.h"
#include "tilegame/logic/TripleTileGameConfig.h"
#include "tilegame/menus/MainMenu.h"
#include "tilegame/menus/SelectDifficultMenu.h"

namespace app {
namespace {

namespace th = theme;

// Faint tiles scattered over the table, so the backdrop is not a flat colour.
void Decorate(engine::RectTransform* root) {
    struct Deco {
        engine::Vector2 anchor, position;
        float size, rotation;
    };
    // Each entry gives anchor, position, size and rotation. The anchors lie on the left or right
    // edge at the top, middle and bottom, so the tiles follow the screen's edges at any size.
    const Deco decos[] = {{{0, 1}, {60, -420}, 210, -14},  {{1, 1}, {-40, -620}, 170, 12},
                          {{0, 0.5f}, {-30, 80}, 150, 20}, {{1, 0.5f}, {10, -160}, 230, -8},
                          {{0, 0}, {110, 520}, 180, 10},   {{1, 0}, {-120, 600}, 140, -18}};
    for (const auto& d : decos) {
        auto* tile = ui::Rect("Deco", root, {d.anchor, d.anchor, {0.5f, 0.5f}}, d.position,
                              {d.size, d.size});
        tile->SetLocalRotation(d.rotation);
        // The corner radius grows with the tile: at size 210 it is about 1.7 times RadiusTile, at
        // 124 exactly RadiusTile. The tiles are decoration, so they let taps through.
        ui::Paint(tile, engine::Color{1, 1, 1, 0.06f}, th::RadiusTile * d.size / 124.0f)
            ->SetRaycastTarget(false);
    }
}

}  // namespace

void MenuScene::Build(engine::Scene&) {
    // Built on the first visit and kept for the whole run: the menu service below is given a
    // pointer to this object, so it must outlive the scene.
    static corvane::MenusData menus = [] {
        corvane::MenusData data;
        // The main menu's template is stored once and used twice, as the start menu and as an
        // entry of the list, so both refer to the same template.
        data._startMenu = corvane::MenuTemplate::Of<tripletile::MainMenu>(menu::BuildMainMenu);
        data._menusPrefabs = {
            data._startMenu,
            SharedPanels::RewardPanel(),
            SharedPanels::MessagePanel(),
            menu::CoinShopPanel(),
            menu::WheelMenu(),
            corvane::MenuTemplate::Of<tripletile::SelectDifficultMenu>(menu::BuildDifficultyMenu),
            SettingsPanels::Settings(true),
            SettingsPanels::Language("MainMenu"),
            SettingsPanels::Tutorial()};
        return data;
    }();
    // The difficulty list and other custom data are read from the game's configuration.
    if (auto* appService = corvane::InjectService::Get<corvane::AppService>();
        appService && !appService->GetGameConfig())
        appService->SetGameConfig(
            std::const_pointer_cast<tripletile::TripleTileGameConfig>(GameScene::Config()));

    // What follows is created from back to front: backdrop, top bar, menus, then the exit popup.
    // Moving a block changes what covers what.
    auto* canvas = ui::MakeCanvas("MenuCanvas");
    // The whole reference stays on screen: wide screens get more table, tall ones more height.
    canvas->GetComponent<engine::CanvasScaler>()->SetMatchMode(engine::ScreenMatchMode::Expand);
    auto* root = canvas->Rect();
    ui::Paint(ui::Stretch("Background", root), th::Background);
    auto* band = ui::Rect("Band", root, ui::BottomStretch, {0, 0}, {0, 520});
    ui::Paint(band, th::BackgroundDeep);
    // Comes after the background and the band, so the faint tiles show on both colours.
    Decorate(root);

    auto* safe = ui::Stretch("SafeArea", root);
    // Refreshed at once instead of waiting for a later frame, because the two columns below
    // measure this rectangle when they call Fit() during the build.
    safe->gameObject()->AddComponent<corvane::SafeArea>()->Refresh();
    // A landscape window keeps the phone layout, centred.
    auto* top = ui::Stretch("TopColumn", safe);
    // Fit() is called by hand so that the bar is built into a column that already has its width;
    // the component's own Start() would come too late for that.
    top->gameObject()->AddComponent<PortraitColumn>()->Fit();
    menu::BuildTopBar(top);

    engine::GameObject::Create("BGM")->AddComponent<corvane::BGMController>();

    // The menus get a column of their own beside the top bar's, with the same limits, so both line
    // up on a wide window.
    auto* menusRt = ui::Stretch("Menus", safe);
    menusRt->gameObject()->AddComponent<PortraitColumn>()->Fit();
    auto* service = menusRt->gameObject()->AddComponent<corvane::MenusService>();
    // The same object serves as both of the service's object arguments. The service has to be
    // configured here, since the list of menus is known only to this scene.
    service->Configure(&menus, menusRt->gameObject(), menusRt->gameObject());
    // A first start asks for the language.
    menusRt->gameObject()->AddComponent<corvane::LocalizationChecker>();
    // Between levels, every few visits, an interstitial.
    AdsSetup::AddSceneVisitCounter(canvas->gameObject());
    // The back key; its popup lies above everything on the canvas.
    ExitPopup::Add(root);
}

}  // namespace app
