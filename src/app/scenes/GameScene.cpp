// See GameScene.h.
#include "app/scenes/GameScene.h"

#include "app/design/Theme.h"
#include "app/design/TileDesign.h"
#include "app/design/Ui.h"
#include "app/scenes/BoardFitter.h"
#include "app/scenes/CoinHud.h"
#include "app/scenes/GameMenuLayout.h"
#include "app/scenes/LevelRefusedNotice.h"
#include "app/scenes/SharedPanels.h"
#include "app/scenes/settings/SettingsPanels.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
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

constexpr int WinReward = 10;

// A dimmed backdrop and a centred card; returns the card.
engine::RectTransform* PanelFrame(engine::GameObject& o, float cardHeight) {
    auto* rt = o.AddComponent<engine::RectTransform>();
    rt->Stretch();
    o.AddComponent<engine::CanvasGroup>();
    o.AddComponent<engine::Animator>()->SetController(ui::MenuAnimator());
    auto* dim = ui::Stretch("Dim", rt, -400.0f);  // past the edges while it pops
    ui::Paint(dim, th::Dim);
    auto* card = ui::Rect("Card", rt, ui::Center, {0, 40}, {880, cardHeight});
    ui::Paint(card, th::Card, th::RadiusCard, 6, th::CardEdge, 20);
    return card;
}

void BuildWinMenu(engine::GameObject& o) {
    auto* card = PanelFrame(o, 860);
    auto* ribbon = ui::Rect("Ribbon", card, ui::TopCenter, {0, 70}, {700, 150});
    ui::Paint(ribbon, th::Accent, th::RadiusButton, 5, th::AccentEdge, 10);
    ui::LocalizedLabel(ribbon, "Text", "strLevelComplete", th::TextLarge, th::TextLight, true)
        ->Widget()
        ->Rect()
        ->SetOffsets({40, 0}, {-40, 0});
    auto* stars = ui::Rect("Stars", card, ui::TopStretch, {0, -150}, {0, 200});
    for (int i = 0; i < 3; ++i) {
        auto* star = ui::Emoji(stars, "Star", "⭐", i == 1 ? 170.0f : 130.0f)->Rect();
        star->SetAnchoredPosition({(i - 1) * 180.0f, i == 1 ? 20.0f : -10.0f});
        star->SetLocalRotation((1 - i) * 12.0f);
    }
    auto* caption = ui::Rect("Caption", card, ui::TopStretch, {0, -380}, {0, 70});
    ui::LocalizedLabel(caption, "Text", "strYourReward", th::TextSmall, th::TextMuted, true);
    auto* coinsRt = ui::Rect("Coins", card, ui::TopStretch, {0, -450}, {0, 120});
    auto* coins = ui::Label(coinsRt, "Text", "+10", th::TextTitle, th::TextDark, true);
    auto* coin = ui::Emoji(coinsRt, "Coin", "🪙", 100)->Rect();
    coin->SetAnchoredPosition({-170, 0});
    ui::MirrorInRtl(coin);
    auto* claim =
        ui::LocalizedButton(card, "ClaimButton", "strClaim", th::Play, th::PlayEdge,
                            ui::BottomCenter, {0, 70}, {560, th::ButtonHeight}, th::TextTitle);
    auto* win = o.AddComponent<tripletile::WinMenu>();
    win->Configure(coins, claim, WinReward);
    auto* fanfare = o.AddComponent<corvane::SoundElement>();
    fanfare->Configure(corvane::SoundIds::Win, corvane::VibrationType::Light);
    win->SetWinSound(fanfare);
}

void BuildLoseMenu(engine::GameObject& o) {
    auto* card = PanelFrame(o, 980);
    auto* ribbon = ui::Rect("Ribbon", card, ui::TopCenter, {0, 70}, {700, 150});
    ui::Paint(ribbon, th::Neutral, th::RadiusButton, 5, th::NeutralEdge, 10);
    ui::LocalizedLabel(ribbon, "Text", "strOutOfSpace", th::TextLarge, th::TextLight, true)
        ->Widget()
        ->Rect()
        ->SetOffsets({40, 0}, {-40, 0});
    auto* glyph = ui::Rect("Glyph", card, ui::TopStretch, {0, -150}, {0, 190});
    ui::Emoji(glyph, "Picture", "📦", 170);
    auto* body = ui::Rect("Body", card, ui::TopStretch, {0, -350}, {-140, 150});
    auto* text =
        ui::LocalizedLabel(body, "Text", "strTrayFull", th::TextSmall + 4, th::TextDark)->Widget();
    text->SetWrap(true);
    auto* reward =
        ui::LocalizedButton(card, "ContinueButton", "strContinue", th::Play, th::PlayEdge,
                            ui::BottomCenter, {0, 250}, {620, th::ButtonHeight}, th::TextLarge);
    auto* home = ui::LocalizedButton(card, "HomeButton", "strHome", th::Neutral, th::NeutralEdge,
                                     ui::BottomCenter, {0, 60}, {420, 140}, th::TextBody);
    home->gameObject()->AddComponent<corvane::ButtonGotoScene>()->_sceneIndex =
        tripletile::WinMenu::MenuSceneIndex;
    auto* lose = o.AddComponent<tripletile::LoseMenu>();
    lose->Configure(reward, home);
    auto* sting = o.AddComponent<corvane::SoundElement>();
    sting->Configure(corvane::SoundIds::Lose, corvane::VibrationType::Failure);
    lose->SetLoseSound(sting);
}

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
        data._menusPrefabs = {corvane::MenuTemplate::Of<tripletile::WinMenu>(BuildWinMenu),
                              corvane::MenuTemplate::Of<tripletile::LoseMenu>(BuildLoseMenu),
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
    auto* root = canvas->Rect();
    ui::Paint(ui::Stretch("Background", root), th::Background);
    auto* bottom =
        ui::Rect("BottomBand", root, ui::BottomStretch, {0, 0}, {0, th::TrayBottom + 120});
    ui::Paint(bottom, th::BackgroundDeep);

    // The view: board and tray fade together on a win; the bar above stays.
    // Bars, board and tray keep clear of notches; the background above fills the screen.
    auto* safe = ui::Stretch("SafeArea", root);
    safe->gameObject()->AddComponent<corvane::SafeArea>()->Refresh();
    auto* viewRt = ui::Stretch("GameView", safe);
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
    ui::Paint(trayRt, th::Tray, th::RadiusBar, 6, th::TrayInner, 14);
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

    auto* view = viewObject->AddComponent<tripletile::TripleTileGameView>();
    view->SetGameConfig(config);
    view->Configure(board, tray);
    viewObject->AddComponent<corvane::GameStateChecker>()->Configure(
        menus._menusPrefabs[0], menus._menusPrefabs[1], SettingsPanels::Tutorial());
    viewObject->AddComponent<LevelRefusedNotice>()->Configure(view, root);

    // Top bar: level title in the middle, coins on the right.
    auto* bar =
        ui::Rect("TopBar", safe, ui::TopStretch, {0, -30}, {-2 * th::SideMargin, th::TopBarHeight});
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

    auto* menusRt = ui::Stretch("Menus", root);
    menusRt->gameObject()->AddComponent<corvane::MenusService>()->Configure(
        &menus, menusRt->gameObject(), menusRt->gameObject());
}

}  // namespace app
