// See CoinHud.h.
#include "app/scenes/CoinHud.h"

#include "app/design/Theme.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/resourcesviews/ImageResourceIcon.h"
#include "framework/resourcesviews/TextResourceValue.h"
#include "framework/resourcesviews/fly/FlyAnimationBezier.h"
#include "framework/resourcesviews/fly/FlyResource.h"
#include "framework/services/resources/ResourcesService.h"
#include "framework/services/sound/SoundIds.h"
#include "framework/services/sound/SoundsAndVibroService.h"

namespace app {
namespace {

namespace th = theme;

// Coins that land in the same frame ring once: copies of one sound only add up in loudness.
void CoinLanded() {
    // Shared by the whole program, as each flight subscribes this one function. It starts at -1,
    // which no frame count equals, so the first landing rings.
    static std::int64_t lastFrame = -1;
    auto* sounds = corvane::SoundsAndVibroService::Instance();
    // A missing sound service returns before lastFrame is written, so the frame is not marked as
    // rung. If three coins land in frame 500, the first stores 500 and plays; the other two return
    // here.
    if (!sounds || engine::Time::FrameCount() == lastFrame) return;
    lastFrame = engine::Time::FrameCount();
    sounds->PlaySound(corvane::SoundIds::Coin, corvane::AudioGroup::Game);
}

// Size before the flight's scaling: 84 × 0.7 = 58.8 at the start, 105 midway and 71.4 on landing,
// a little under the 80 of the counter's icon.
constexpr float FlyIconSize = 84.0f;

// Passed to FlyResource as the builder of one flying coin, so it must add the transform itself.
void FlyIcon(engine::GameObject& o) {
    auto* rt = o.AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({FlyIconSize, FlyIconSize});
    auto* image = o.AddComponent<engine::UIImage>();
    // Coins cross over the buttons, and their images must not catch taps meant for what lies
    // below.
    image->SetRaycastTarget(false);
    o.AddComponent<corvane::ImageResourceIcon>();
}

}  // namespace

CoinHud CoinHud::Build(engine::RectTransform* parent, const ui::Anchor& anchor,
                       engine::Vector2 position, engine::Vector2 size) {
    CoinHud hud;
    hud.pill = ui::Rect("Coins", parent, anchor, position, size);
    ui::Paint(hud.pill, th::Pill, th::RadiusPill);
    // The icon covers 12 to 92 from the pill's edge and the value box starts at 96, so a larger
    // icon needs a larger offset there.
    hud.icon = ui::Rect("Icon", hud.pill, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}, {12, 0}, {80, 80});
    ui::Emoji(hud.icon, "Glyph", "🪙", 76);
    auto* valueRt = ui::Rect("Value", hud.pill, ui::Fill);
    valueRt->SetOffsets({96, 0}, {-24, 0});
    auto* text =
        ui::Label(valueRt, "Text", "", th::TextBody, th::TextLight, true, engine::TextAlign::Right);
    hud.counter = text->gameObject()->AddComponent<corvane::TextResourceValue>();
    hud.counter->Configure(corvane::ResourcesService::CoinKey);
    // The parts flip together in right-to-left languages; leaving one out would put the number
    // over the icon.
    for (auto* rt : {hud.pill, hud.icon, valueRt, text->Rect()}) ui::MirrorInRtl(rt);
    return hud;
}

// Call it on a hud that Build returned: in a default one the icon and counter handed on below are
// null.
corvane::FlyResource* CoinHud::AddFlight(engine::RectTransform* root, bool holdUntilLanded) const {
    auto* layer = ui::Stretch("FlyLayer", root);
    auto* object = layer->gameObject();
    auto* bezier = object->AddComponent<corvane::FlyAnimationBezier>();
    // Up fast and across slowly: the coin arcs towards the counter, swells, then settles.
    corvane::FlyAnimationBezier::Settings curve;
    curve.showBetweenDelay = 0.06f;
    curve.animationDuration = 0.6f;
    // Halfway through the flight the coin has covered 0.5 × 0.5 = 0.25 of the way across but 1 -
    // 0.25 = 0.75 of the way up, which bends the path.
    curve.easeX = engine::Ease::InQuad;
    curve.easeY = engine::Ease::OutQuad;
    curve.fromScale = {0.7f, 0.7f};
    curve.midScale = {1.25f, 1.25f};
    curve.toScale = {0.85f, 0.85f};
    bezier->Configure(curve);
    auto* fly = object->AddComponent<corvane::FlyResource>();
    fly->Configure(FlyIcon, bezier,
                   {corvane::FlyResourceDestination(corvane::ResourcesService::CoinKey, icon,
                                                    counter, holdUntilLanded)});
    fly->OnLanded.Subscribe(CoinLanded);
    return fly;
}

}  // namespace app
