// See GameScene.h.
#include "app/scenes/GameScene.h"

#include "app/design/Theme.h"
#include "app/design/TileDesign.h"
#include "app/design/Ui.h"
#include "app/scenes/BoardFitter.h"
#include "app/scenes/CoinHud.h"
#include "app/scenes/GameBackKey.h"
#include "app/scenes/GameMenuLayout.h"
#include "app/scenes/LevelEndMenus.h"
#include "app/scenes/LevelRecord.h"
#include "app/scenes/LevelRefusedNotice.h"
#include "app/scenes/PortraitColumn.h"
#include "app/scenes/SharedPanels.h"
#include "app/scenes/TrayWarning.h"
#include "app/scenes/game/HintBar.h"
#include "app/scenes/settings/SettingsPanels.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/ads/SafeArea.h"
#include "framework/app/inject/InjectService.h"
#include "framework/app/scenes/SceneParams.h"
#include "framework/gameview/GameStateChecker.h"
#include "framework/localization/TextLocalization.h"
#include "framework/menus/ButtonGotoScene.h"
#include "framework/menus/MenusService.h"
#include "framework/services/AppService.h"
#include "framework/services/sound/BGMController.h"
#include "framework/services/sound/SoundElement.h"
#include "framework/services/sound/SoundIds.h"
#include "tilegame/config/TripleTileConfigLoader.h"
#include "tilegame/menus/LoseMenu.h"
#include "tilegame/menus/WinMenu.h"
#include "tilegame/views/TripleTileGameView.h"

namespace app {
namespace {

using engine::Vector2;
namespace th = theme;

// The default title is "Level N" in the current language; a title given by code shows as is.
void ShowLevelTitle(engine::Text* title, const corvane::GameParams& params) {
    auto* localizer = corvane::TextLocalization::On(title);
    if (!localizer) return;
    if (params.LevelTitle == corvane::GameParams(params.LevelNumber, nullptr).LevelTitle)
        localizer->SetText("strLevel", std::to_string(params.LevelNumber));
    else
        localizer->SetText(params.LevelTitle, std::nullopt, false);
}

}  // namespace

namespace {

std::shared_ptr<const tripletile::TripleTileGameConfig>& SharedConfig() {
    static std::shared_ptr<const tripletile::TripleTileGameConfig> config;
    return config;
}

}  // namespace

std::shared_ptr<const tripletile::TripleTileGameConfig> GameScene::Config() {
    auto& config = SharedConfig();
    if (!config) {
        auto c = tripletile::TripleTileConfigLoader::FromAssets();
        if (c->Sprites.empty()) c->Sprites = design::TilePictures();
        config = std::move(c);
    }
    return config;
}

void GameScene::SetConfig(std::shared_ptr<const tripletile::TripleTileGameConfig> config) {
    SharedConfig() = std::move(config);
}

void GameScene::Build(engine::Scene&) {
    static corvane::MenusData menus = [] {
        corvane::MenusData data;
        data._menusPrefabs = {
            corvane::MenuTemplate::Of<tripletile::WinMenu>(LevelEndMenus::BuildWinMenu),
            corvane::MenuTemplate::Of<tripletile::LoseMenu>(LevelEndMenus::BuildLoseMenu),
            SharedPanels::RewardPanel(),
            SharedPanels::MessagePanel(),
            GameMenuLayout::Menu(),
            SettingsPanels::Settings(false),
            SettingsPanels::Language("GameMenu"),
            SettingsPanels::Tutorial()};
        return data;
    }();
    auto config = Config();
    if (auto* appService = corvane::InjectService::Get<corvane::AppService>();
        appService && !appService->GetGameConfig())
        appService->SetGameConfig(
            std::const_pointer_cast<tripletile::TripleTileGameConfig>(config));

    auto* canvas = ui::MakeCanvas("GameCanvas");
    // The whole reference stays on screen, as in the menu: the tray's seven slots always fit.
    canvas->GetComponent<engine::CanvasScaler>()->SetMatchMode(engine::ScreenMatchMode::Expand);
    auto* root = canvas->Rect();
    ui::Paint(ui::Stretch("Background", root), th::Background);

    // The view: board and tray fade together on a win; the bar above stays.
    // Bars, board and tray keep clear of notches; the background above fills the screen.
    auto* safe = ui::Stretch("SafeArea", root);
    safe->gameObject()->AddComponent<corvane::SafeArea>()->Refresh();
    // The deep band sits under the tray and the hint bar wherever the safe area puts them, and
    // runs on past the safe area's bottom edge (a banner or system bar) to the screen's edge.
    constexpr float bandBelowSafeArea = 2000.0f;
    auto* bottom = ui::Rect("BottomBand", safe, ui::BottomStretch, {0, -bandBelowSafeArea},
                            {0, th::TrayBottom + 120 + bandBelowSafeArea});
    ui::Paint(bottom, th::BackgroundDeep);
    auto* column = ui::Stretch("Column", safe);
    column->gameObject()->AddComponent<PortraitColumn>()->Fit();
    auto* viewRt = ui::Stretch("GameView", column);
    auto* viewObject = viewRt->gameObject();
    viewObject->AddComponent<engine::CanvasGroup>();
    viewObject->AddComponent<corvane::SceneParams>();

    auto* area = ui::Stretch("BoardArea", viewRt);
    area->SetOffsets({th::SideMargin, th::TrayBottom + th::TrayHeight + 40},
                     {-th::SideMargin, -(th::TopBarHeight + 60)});
    auto* boardRt = ui::Rect("Board", area, ui::Center);
    auto* board = boardRt->gameObject()->AddComponent<tripletile::TripleTileBoardView>();
    board->SetCellPrefab(design::TileTemplate());
    area->gameObject()->AddComponent<BoardFitter>()->SetBoard(boardRt, 1.25f);

    auto* trayRt = ui::Rect("Tray", viewRt, ui::BottomStretch, {0, th::TrayBottom},
                            {-2 * th::SideMargin, th::TrayHeight});
    auto* trayFrame = ui::Paint(trayRt, th::Tray, th::RadiusBar, 6, th::TrayInner, 14);
    auto* trayInner = ui::Stretch("Inner", trayRt, 14);
    ui::Paint(trayInner, th::TrayInner, th::RadiusBar - 10);
    auto* contentRt = ui::Rect("Content", trayInner, ui::Center);
    auto config7 = config->MaxCountSelectedCells;
    for (int i = 0; i < config7; ++i) {
        auto* slot = ui::Rect("Slot", contentRt, {{0, 0}, {0, 0}, {0.5f, 0.5f}},
                              {(i + 0.5f) * th::TileSize.x, th::TileSize.y * 0.5f},
                              th::TileSize - Vector2{12, 12});
        ui::Paint(slot, th::TraySlot, th::RadiusTile);
    }
    auto* tray = trayRt->gameObject()->AddComponent<tripletile::CollectedView>();
    tray->Configure(design::TileTemplate(), contentRt);
    trayRt->gameObject()->AddComponent<TrayWarning>()->Configure(trayFrame, tray, config7);

    auto* view = viewObject->AddComponent<tripletile::TripleTileGameView>();
    viewObject->AddComponent<LevelRecord>();
    view->SetGameConfig(config);
    view->Configure(board, tray);
    viewObject->AddComponent<corvane::GameStateChecker>()->Configure(
        menus._menusPrefabs[0], menus._menusPrefabs[1], SettingsPanels::Tutorial());
    viewObject->AddComponent<LevelRefusedNotice>()->Configure(view, root);
    HintBar::Build(viewRt, view, config->Hints, root);

    // Top bar: level title in the middle, coins on the right.
    auto* bar = ui::Rect("TopBar", column, ui::TopStretch, {0, -30},
                         {-2 * th::SideMargin, th::TopBarHeight});
    ui::Paint(bar, th::Bar, th::RadiusBar, 0, {}, 10);
    auto* title = ui::Label(bar, "Title", "", th::TextLarge, th::TextLight, true);
    // Clear of the coin counter on either side, whichever way the language reads.
    title->Rect()->SetOffsets({290, 0}, {-290, 0});
    auto coinHud = CoinHud::Build(bar, {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}}, {-24, 0}, {260, 100});
    GameMenuLayout::PlacePauseButton(bar);

    engine::Ref<engine::Text> titleRef = title;
    engine::Ref<tripletile::TripleTileGameView> viewRef = view;
    view->OnInitComplete.Subscribe([titleRef, viewRef] {
        if (titleRef && viewRef) ShowLevelTitle(titleRef.Get(), viewRef->GetGameParams());
    });
    // Coins leave the tray for the counter, which counts them in as they land; they fly above
    // everything but the panels.
    coinHud.AddFlight(root, true);

    engine::GameObject::Create("BGM")->AddComponent<corvane::BGMController>();

    // In the safe area, as the tray is: the end panels sit above it.
    auto* menusRt = ui::Stretch("Menus", safe);
    menusRt->gameObject()->AddComponent<corvane::MenusService>()->Configure(
        &menus, menusRt->gameObject(), menusRt->gameObject());
    GameBackKey::Add(root);
}

}  // namespace app
