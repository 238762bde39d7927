// See MenuScene.h.
#include "app/scenes/MenuScene.h"

#include <memory>

#include "app/design/Theme.h"
#include "app/design/Ui.h"
#include "app/scenes/CoinCounter.h"
#include "app/scenes/SafeAreaFit.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/menus/MenusService.h"
#include "framework/services/sound/BGMController.h"
#include "tilegame/menus/MainMenu.h"

namespace app {
namespace {

using engine::Vector2;
namespace th = theme;

void BuildMainMenu(engine::GameObject& o) {
    auto* rt = o.AddComponent<engine::RectTransform>();
    rt->Stretch();
    o.AddComponent<engine::CanvasGroup>();
    o.AddComponent<engine::Animator>()->SetController(ui::MenuAnimator());

    // Title: three tiles fanned out above the name.
    auto* logo = ui::Rect("Logo", rt, ui::TopCenter, {0, -300}, {720, 260});
    const char* glyphs[] = {"🍎", "🍀", "⭐"};
    for (int i = 0; i < 3; ++i) {
        auto* tile = ui::Rect("LogoTile", logo, ui::Center,
                              {(i - 1) * 200.0f, i == 1 ? 30.0f : 0.0f}, {190, 190});
        tile->SetLocalRotation((1 - i) * 9.0f);
        ui::Paint(tile, th::TileEdge, th::RadiusTile, 0, {}, 12);
        auto* face = ui::Stretch("Face", tile);
        face->SetOffsets({0, 14}, {0, 0});
        ui::Paint(face, th::TileFace, th::RadiusTile, 5, th::TileEdgeLine);
        ui::Emoji(face, "Glyph", glyphs[i], 140);
    }
    auto* name = ui::Rect("Name", rt, ui::TopCenter, {0, -600}, {1000, 170});
    ui::Label(name, "Text", "Triple Tiles", th::TextHuge, th::TextLight, true);
    auto* tagline = ui::Rect("Tagline", rt, ui::TopCenter, {0, -760}, {1000, 80});
    ui::Label(tagline, "Text", "Match three, clear the board", th::TextBody,
              engine::Color{1, 1, 1, 0.8f});

    // The level card and the play button.
    auto* card = ui::Rect("LevelCard", rt, ui::Center, {0, -220}, {760, 470});
    ui::Paint(card, th::Card, th::RadiusCard, 6, th::CardEdge, 18);
    auto* caption = ui::Rect("Caption", card, ui::TopStretch, {0, -50}, {0, 70});
    ui::Label(caption, "Text", "Next level", th::TextSmall, th::TextMuted, true);
    auto* levelRt = ui::Rect("Level", card, ui::TopStretch, {0, -120}, {0, 110});
    auto* level = ui::Label(levelRt, "Text", "Level 1", th::TextTitle, th::TextDark, true);
    auto* play = ui::MakeButton(card, "PlayButton", "Play", th::Play, th::PlayEdge,
                                ui::BottomCenter, {0, 60}, {560, th::ButtonHeight}, th::TextTitle);
    o.AddComponent<tripletile::MainMenu>()->Configure(level, play);
}

}  // namespace

void MenuScene::Build(engine::Scene&) {
    static corvane::MenusData menus = [] {
        corvane::MenusData data;
        data._startMenu = corvane::MenuTemplate::Of<tripletile::MainMenu>(BuildMainMenu);
        data._menusPrefabs = {data._startMenu};
        return data;
    }();

    auto* canvas = ui::MakeCanvas("MenuCanvas");
    auto* root = canvas->Rect();
    auto* bg = ui::Stretch("Background", root);
    ui::Paint(bg, th::Background);
    auto* band = ui::Rect("Band", root, ui::BottomStretch, {0, 0}, {0, 440});
    ui::Paint(band, th::BackgroundDeep);

    auto* safe = ui::Stretch("SafeArea", root);
    safe->gameObject()->AddComponent<SafeAreaFit>()->Fit();
    // Coins, top right.
    auto* pill =
        ui::Rect("Coins", safe, {{1, 1}, {1, 1}, {1, 1}}, {-th::SideMargin, -60}, {300, 96});
    ui::Paint(pill, th::Pill, th::RadiusPill);
    auto* coinIcon = ui::Rect("Icon", pill, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {14, 0}, {80, 80});
    ui::Emoji(coinIcon, "Glyph", "🪙", 76);
    auto* coinText = ui::Rect("Value", pill, ui::Fill);
    coinText->SetOffsets({100, 0}, {-24, 0});
    auto* coins = ui::Label(coinText, "Text", "0", th::TextBody, th::TextLight, true,
                            engine::TextAlign::Right);
    pill->gameObject()->AddComponent<CoinCounter>()->SetText(coins);

    engine::GameObject::Create("BGM")->AddComponent<corvane::BGMController>();

    auto* menusRt = ui::Stretch("Menus", safe);
    auto* service = menusRt->gameObject()->AddComponent<corvane::MenusService>();
    service->Configure(&menus, menusRt->gameObject(), menusRt->gameObject());
}

}  // namespace app
