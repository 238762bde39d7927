// See TestBannerBar.h.
#include "engine/ads/sim/TestBannerBar.h"

#include <string>

#include "engine/input/PointerHandlers.h"
#include "engine/math/Color.h"
#include "engine/render/Repaint.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace engine {
namespace {

// Builds, shows, places and tears down a small widget tree: a face image that takes taps, a thin
// line, a badge and two labels. Build creates the tree inactive, Place sizes it from a pixel
// rectangle, and SetVisible switches the root object on or off. The widgets are looked up through
// references on each call, so placing or showing a bar that was never built or is already
// destroyed does nothing.
constexpr Color Face = Color::FromRgba(0xFFFFFFFF);
constexpr Color Line = Color::FromRgba(0xDADCE0FF);
constexpr Color Badge = Color::FromRgba(0xFBC02DFF);
constexpr Color Ink = Color::FromRgba(0x202124FF);
constexpr Color InkMuted = Color::FromRgba(0x5F6368FF);

// Takes the taps on the bar, so they never reach the game below it.
class BannerTap : public Component, public IPointerClickHandler {
public:
    std::function<void()> onClick;
    void OnPointerClick(const PointerEventData&) override {
        if (onClick) onClick();
    }
};

// Stretches the text over its whole parent, with anchors at opposite corners and a zero size
// delta. Place later narrows the title and size labels with offsets, while the badge text keeps
// filling its badge.
Text* Label(RectTransform* parent, const char* name, Color color, bool bold, TextAlign align) {
    auto* rt = RectTransform::Create(name, parent);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetColor(color);
    text->SetBold(bold);
    text->SetAlignment(align);
    return text;
}

}  // namespace

void TestBannerBar::Build(GameObject* layer, std::function<void()> onClick) {
    // Building again replaces the old bar. It is removed before the layer is checked, so a null
    // layer leaves no bar at all.
    Destroy();
    if (!layer) return;
    auto* rt = RectTransform::Create("TestBanner", layer);
    // Anchor and pivot both sit at the bottom left, so Place can use the pixel rectangle's x and y
    // directly as the anchored position.
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    _rect = rt;
    _root = rt->gameObject();
    auto* face = rt->gameObject()->AddComponent<UIImage>();
    face->SetColor(Face);
    rt->gameObject()->AddComponent<BannerTap>()->onClick = std::move(onClick);
    auto* line = RectTransform::Create("Line", rt);
    line->SetAnchors({0, 1}, {1, 1});
    line->SetPivot({0.5f, 1});
    line->SetSizeDelta({0, 2});
    auto* lineImage = line->gameObject()->AddComponent<UIImage>();
    lineImage->SetColor(Line);
    // The line and the badge image are no raycast targets, so they don't take taps meant for the
    // bar.
    lineImage->SetRaycastTarget(false);

    auto* badge = RectTransform::Create("TestBadge", rt);
    badge->SetAnchors({0, 0.5f}, {0, 0.5f});
    badge->SetPivot({0, 0.5f});
    auto* badgeImage = badge->gameObject()->AddComponent<UIImage>();
    badgeImage->SetColor(Badge);
    badgeImage->SetRaycastTarget(false);
    auto* badgeText = Label(badge, "Text", Ink, true, TextAlign::Center);
    badgeText->SetText("Test Ad");
    _badgeText = badgeText;
    _badge = badge;
    _title = Label(rt, "Title", Ink, true, TextAlign::Center);
    _title->SetText("Test banner ad");
    _size = Label(rt, "Size", InkMuted, false, TextAlign::Right);
    // A size of -1 matches no real rectangle, so the first Place after a build lays out the new
    // widgets even at the old position.
    _placed = {0, 0, -1, -1};
    rt->gameObject()->SetActive(false);
}

void TestBannerBar::SetVisible(bool visible) {
    auto* root = _root.Get();
    if (!root || root->ActiveSelf() == visible) return;
    root->SetActive(visible);
    Repaint::Request();
}

bool TestBannerBar::IsVisible() const {
    auto* root = _root.Get();
    return root && root->ActiveSelf();
}

void TestBannerBar::Place(const engine::Rect& px, int widthPoints, int heightPoints) {
    auto* rt = _rect.Get();
    if (!rt) return;
    if (px.x == _placed.x && px.y == _placed.y && px.width == _placed.width &&
        px.height == _placed.height)
        return;
    _placed = px;
    rt->SetAnchoredPosition({px.x, px.y});
    rt->SetSizeDelta({px.width, px.height});
    float h = px.height;
    // The layout scales with the bar's height. At a height of 100 the badge spans 30 to 190 from
    // the left, the title starts at 210 and ends 160 short of the right edge, and the size label
    // ends 30 short of it.
    if (auto* badge = _badge.Get()) {
        badge->SetAnchoredPosition({h * 0.3f, 0});
        badge->SetSizeDelta({h * 1.6f, h * 0.46f});
        if (auto* image = badge->GetComponent<UIImage>()) image->SetCornerRadius(h * 0.1f);
        if (auto* text = _badgeText.Get()) text->SetFontSize(h * 0.2f);
    }
    if (auto* title = _title.Get()) {
        title->SetFontSize(h * 0.26f);
        // Between the badge and the size; a narrow phone's bar makes it smaller rather than run
        // it into the badge.
        title->SetShrinkToFit(true);
        if (auto* titleRt = title->GetComponent<RectTransform>())
            titleRt->SetOffsets({h * 2.1f, 0}, {-h * 1.6f, 0});
    }
    if (auto* size = _size.Get()) {
        size->SetFontSize(h * 0.2f);
        size->SetText(std::to_string(widthPoints) + " × " + std::to_string(heightPoints));
        if (auto* sizeRt = size->GetComponent<RectTransform>())
            sizeRt->SetOffsets({0, 0}, {-h * 0.3f, 0});
    }
    Repaint::Request();
}

void TestBannerBar::Destroy() {
    if (auto* root = _root.Get()) Object::Destroy(root);
    _root.Reset();
    _rect.Reset();
    Repaint::Request();
}

}  // namespace engine
