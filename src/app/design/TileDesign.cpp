// See TileDesign.h.
#include "app/design/TileDesign.h"

#include "app/design/Theme.h"
#include "app/design/Ui.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "tilegame/config/BuiltInPictures.h"
#include "tilegame/views/TripleTileBoardCell.h"

namespace app::design {
namespace {

std::shared_ptr<engine::AnimationClip> EdgeTo(const char* name, engine::Color to) {
    constexpr float t = 0.15f;
    auto clip = std::make_shared<engine::AnimationClip>(name);
    // Starting from the face colour keeps each channel's curve simple; the tile is never both.
    engine::Color from = to == theme::TileEdge ? theme::TileLockedEdge : theme::TileEdge;
    clip->SetCurve(engine::AnimatedProperty::ColorR, {{0.0f, from.r}, {t, to.r}});
    clip->SetCurve(engine::AnimatedProperty::ColorG, {{0.0f, from.g}, {t, to.g}});
    clip->SetCurve(engine::AnimatedProperty::ColorB, {{0.0f, from.b}, {t, to.b}});
    return clip;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> TileAnimator() {
    static const auto controller = [] {
        auto remove = std::make_shared<engine::AnimationClip>("remove");
        remove->SetUniformScale(engine::AnimationCurve{{0.0f, 1.0f, engine::Ease::OutQuad},
                                                       {0.08f, 1.18f, engine::Ease::InBack},
                                                       {0.3f, 0.0f}});
        remove->SetCurve(engine::AnimatedProperty::Alpha,
                         engine::AnimationCurve{{0.0f, 1.0f}, {0.12f, 1.0f}, {0.3f, 0.0f}});
        remove->AddEvent(0.3f, tripletile::TripleTileBoardCell::EndRemoveEvent);
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState("idle", nullptr)
            .AddState("open", EdgeTo("open", theme::TileEdge))
            .AddState("locked", EdgeTo("locked", theme::TileLockedEdge))
            .AddState("remove", remove);
        c->AddTransition({.to = "open", .trigger = "open"});
        c->AddTransition({.to = "locked", .trigger = "locked"});
        c->AddTransition({.to = "remove", .trigger = "remove"});
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return controller;
}

tripletile::CellTemplate TileTemplate() {
    tripletile::CellTemplate t;
    t.size = theme::TileSize;
    // The drop shadow (8 down, 10 of blur) is all a tile draws beyond its slab, and the slab
    // is opaque but for its round corners: what the board needs to leave out hidden tiles.
    t.cover = tripletile::CoverShape{
        .overhang = {.left = 10.0f, .top = 10.0f, .right = 10.0f, .bottom = 18.0f},
        .cornerRadius = theme::RadiusTile,
        .margin = 1.0f};
    t.prefab = [](engine::GameObject& o) {
        auto* rt = o.AddComponent<engine::RectTransform>();
        rt->SetSizeDelta(theme::TileSize);
        // The tile's own graphic is its edge: a darker slab with the drop shadow, which the
        // animator dims with the tile; the face sits on it, raised, so the edge reads as depth.
        auto* edge = o.AddComponent<engine::UIImage>();
        edge->SetColor(theme::TileEdge);
        edge->SetCornerRadius(theme::RadiusTile);
        edge->SetShadow({.color = theme::TileShadow, .offset = {0.0f, -8.0f}, .blur = 10.0f});
        auto* faceRt = ui::Stretch("Face", rt);
        faceRt->SetOffsets({0, 11}, {0, 0});
        auto* face = ui::Paint(faceRt, theme::TileFace, theme::RadiusTile, theme::TileEdgeWidth,
                               theme::TileEdgeLine);
        auto* iconRt = ui::Stretch("Icon", faceRt, 16.0f);
        auto* icon = iconRt->gameObject()->AddComponent<engine::UIImage>();
        icon->SetPreserveAspect(true);
        icon->SetRaycastTarget(false);
        // The lamp's mark: a bright slab around the tile, under its face (an outline-only
        // shape would draw nothing, its clear fill fading the border with it).
        auto* glowRt = ui::Stretch("Glow", rt, -9.0f);
        glowRt->gameObject()->SetSiblingIndex(0);
        auto* glow = ui::Paint(glowRt, theme::Highlight, theme::RadiusTile + 9);
        glow->SetRaycastTarget(false);
        o.AddComponent<engine::CanvasGroup>();
        o.AddComponent<engine::Button>()->SetTargetGraphic(face);
        o.AddComponent<engine::Animator>()->SetController(TileAnimator());
        o.AddComponent<tripletile::TripleTileBoardCell>()->Configure(face, nullptr, icon, glow);
    };
    return t;
}

const std::vector<std::string>& TilePictures() {
    // The set lives with the tile game, so the level tool counts the same pictures.
    return tripletile::BuiltInPictures();
}

}  // namespace app::design
