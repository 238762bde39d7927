// See WheelMenu.h. The wheel is a disc of radial slices, one per prize, under a gold rim; the
// pointer at the top marks the winning window.
#include "app/scenes/menu/WheelMenu.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/design/Theme.h"
#include "app/design/Ui.h"
#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/menus/BackClosesMenu.h"
#include "framework/menus/ButtonCloseMenu.h"
#include "framework/services/sound/PrefabSound.h"
#include "framework/services/sound/SoundIds.h"
#include "tilegame/spin/ButtonSpin.h"
#include "tilegame/spin/Pie.h"
#include "tilegame/spin/Spin.h"
#include "tilegame/spin/SpinMenu.h"

namespace app::menu {
namespace {

namespace th = theme;

constexpr float WheelSize = 780.0f;
constexpr int DiscPixels = 512;

// Bright, well-separated sector colours that carry dark numbers.
const std::vector<engine::Color>& SectorColors() {
    static const std::vector<engine::Color> colors = {
        engine::Color::FromRgba(0xFFB347FF), engine::Color::FromRgba(0x7ED67BFF),
        engine::Color::FromRgba(0x6EC6FFFF), engine::Color::FromRgba(0xFFE066FF),
        engine::Color::FromRgba(0xFF8A80FF), engine::Color::FromRgba(0xC3A6FFFF),
        engine::Color::FromRgba(0x5FE0CBFF), engine::Color::FromRgba(0xFFA6C9FF)};
    return colors;
}

// A white disc with a soft one-pixel edge; the slices are radial fills of it. Made on first use
// and shared while a wheel shows it.
engine::SpritePtr DiscSprite() {
    static std::weak_ptr<engine::Sprite> cached;
    if (auto sprite = cached.lock()) return sprite;
    engine::Image image(DiscPixels, DiscPixels);
    const float c = DiscPixels / 2.0f, r = c - 1.0f;
    for (int y = 0; y < DiscPixels; ++y) {
        for (int x = 0; x < DiscPixels; ++x) {
            float d = std::hypot(x + 0.5f - c, y + 0.5f - c);
            float a = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
            if (a > 0) image.SetPixel(x, y, engine::Color{1, 1, 1, a});
        }
    }
    auto sprite =
        engine::Sprite::FromTexture(engine::Texture::Create(std::move(image)), "wheel/disc");
    cached = sprite;
    return sprite;
}

// A plain round disc of the rim.
void Disc(engine::RectTransform* parent, const std::string& name, float size, engine::Color color,
          engine::Vector2 offset = {}) {
    auto* rt = ui::Rect(name, parent, ui::Center, offset, {size, size});
    auto* image = rt->gameObject()->AddComponent<engine::UIImage>();
    image->SetSprite(DiscSprite());
    image->SetColor(color);
    image->SetRaycastTarget(false);
}

// One sector: the slice, its separator from the hub to the rim (along the slice's far edge) and
// its prize, icon outside and amount inside, reading upright when the slice is at the top.
void BuildPie(engine::GameObject& o) {
    auto* rt = o.AddComponent<engine::RectTransform>();
    rt->Stretch();
    auto* image = o.AddComponent<engine::UIImage>();
    image->SetSprite(DiscSprite());
    image->SetType(engine::ImageType::Filled);
    image->SetFillMethod(engine::FillMethod::Radial360);
    image->SetFillOrigin(engine::FillOrigin::Bottom);
    image->SetFillClockwise(true);
    image->SetRaycastTarget(false);

    const float radius = WheelSize / 2.0f;
    auto* line = ui::Rect("Line", rt, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1.0f}}, {}, {6, radius});
    ui::Paint(line, engine::Color{1, 1, 1, 0.85f})->SetRaycastTarget(false);

    auto* prize = ui::Stretch("Prize", rt);
    auto* icon = ui::Emoji(prize, "Icon", "🪙", 96);
    icon->Rect()->SetAnchoredPosition({0, radius * 0.66f});
    auto* countRt = ui::Rect("Count", prize, ui::Center, {0, radius * 0.40f}, {180, 70});
    auto* count = countRt->gameObject()->AddComponent<engine::Text>();
    count->SetFontSize(th::TextBody + 4);
    count->SetBold(true);
    count->SetColor(th::TextDark);
    count->SetAlignment(engine::TextAlign::Center);

    o.AddComponent<tripletile::Pie>()->Configure(line, prize, icon, count, image);
}

void BuildSpinButton(engine::RectTransform* card, tripletile::Spin* spin) {
    auto* button = ui::MakeButton(card, "ButtonSpin", "", th::Play, th::PlayEdge, ui::BottomCenter,
                                  {0, 130}, {600, th::ButtonHeight}, th::TextTitle);
    auto* rt = button->gameObject()->GetComponent<engine::RectTransform>();
    auto* free = ui::Stretch("Free", rt);
    ui::LocalizedLabel(free, "Text", "strSpinFree", th::TextLarge, th::TextLight, true);
    // A spin for a video: the film badge on the reading side and the caption beside it, as on
    // the other video buttons.
    auto* reward = ui::Stretch("Reward", rt);
    auto* labelRt = ui::Stretch("Label", reward);
    labelRt->SetOffsets({130, 0}, {-50, 0});
    ui::MirrorInRtl(labelRt);
    ui::LocalizedLabel(labelRt, "Text", "strSpin", th::TextLarge, th::TextLight, true);
    auto* badge =
        ui::Rect("Badge", reward, {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}}, {86, 6}, {84, 84});
    ui::Emoji(badge, "Film", "🎬", 70);
    ui::MirrorInRtl(badge);

    auto* countRt = ui::Rect("Count", card, ui::BottomCenter, {0, 50}, {300, 64});
    auto* count = ui::Label(countRt, "Text", "5/5", th::TextSmall, th::TextMuted, true);

    button->gameObject()->AddComponent<tripletile::ButtonSpin>()->Configure(
        free->gameObject(), reward->gameObject(), count, spin);
}

// A card over a dim: title ribbon, the wheel with its pointer, the spin button and the spins
// left today, and a close button.
void BuildWheelMenu(engine::GameObject& o) {
    auto* rt = o.AddComponent<engine::RectTransform>();
    rt->Stretch();
    auto* group = o.AddComponent<engine::CanvasGroup>();
    o.AddComponent<engine::Animator>()->SetController(ui::MenuAnimator());
    ui::Paint(ui::Stretch("Dim", rt, -th::DimReach), th::Dim);
    auto* card = ui::Rect("Card", rt, ui::Center, {0, 20}, {960, 1420});
    ui::Paint(card, th::Card, th::RadiusCard, 6, th::Gold, 20);
    auto* ribbon = ui::Rect("Ribbon", card, ui::TopCenter, {0, 60}, {640, 140});
    ui::Paint(ribbon, th::Accent, th::RadiusButton, 5, th::AccentEdge, 10);
    ui::LocalizedLabel(ribbon, "Text", "strWheelTitle", th::TextLarge, th::TextLight, true);

    auto* stage = ui::Rect("Stage", card, ui::Center, {0, 90}, {WheelSize, WheelSize});
    // The rim: a shadow, a darker edge and the gold ring, with lights all round.
    const float rimSize = WheelSize + 64;
    Disc(stage, "Shadow", rimSize + 8, engine::Color{0, 0, 0, 0.22f}, {0, -16});
    Disc(stage, "Edge", rimSize + 8, th::TileEdge);
    Disc(stage, "Rim", rimSize - 4, th::Gold);
    constexpr int Lights = 16;
    for (int i = 0; i < Lights; ++i) {
        float a = 2.0f * 3.14159265f * (float(i) + 0.5f) / float(Lights);
        float r = (rimSize + WheelSize) / 4.0f;
        auto* light =
            ui::Rect("Light", stage, ui::Center, {r * std::cos(a), r * std::sin(a)}, {18, 18});
        ui::Paint(light, th::TileFace, 9)->SetRaycastTarget(false);
    }
    Disc(stage, "Inner", WheelSize + 6, th::TileEdge);
    auto* wheel = ui::Rect("Wheel", stage, ui::Center, {}, {WheelSize, WheelSize});
    auto* sectors = ui::Stretch("Sectors", wheel);
    auto* hub = ui::Rect("Hub", stage, ui::Center, {}, {150, 150});
    ui::Paint(hub, th::Card, 75, 8, th::Gold, 8)->SetRaycastTarget(false);
    ui::Emoji(hub, "Star", "⭐", 90);
    // The pointer: a red drop over the rim, tip down into the window.
    auto* pointer = ui::Rect("Pointer", stage, ui::TopCenter, {0, 64}, {140, 140});
    ui::Emoji(pointer, "Glyph", "🔻", 140);

    auto* spin = o.AddComponent<tripletile::Spin>();
    spin->Configure(BuildPie, sectors, SectorColors(), wheel);
    BuildSpinButton(card, spin);

    auto* close = ui::Rect("Close", card, {{1, 1}, {1, 1}, {0.5f, 0.5f}}, {-24, -24}, {110, 110});
    auto* face = ui::Paint(close, th::Neutral, 55, 5, th::NeutralEdge, 6);
    ui::Label(close, "Cross", "✕", th::TextBody, th::TextLight, true);
    auto* closeButton = close->gameObject()->AddComponent<engine::Button>();
    closeButton->SetTargetGraphic(face);
    close->gameObject()->AddComponent<corvane::ButtonCloseMenu>();

    o.AddComponent<corvane::PrefabSound>()->Configure(corvane::SoundIds::PopupOpen, false);
    auto* menu = o.AddComponent<tripletile::SpinMenu>();
    o.AddComponent<corvane::BackClosesMenu>();
    menu->Configure(group, spin);
    menu->SetNeedHideOtherMenus(false);
}

}  // namespace

corvane::MenuTemplatePtr WheelMenu() {
    static const auto menu = corvane::MenuTemplate::Of<tripletile::SpinMenu>(BuildWheelMenu);
    return menu;
}

}  // namespace app::menu
