// The widgets demo; see WidgetsDemo.h.
#include "app/demo/WidgetsDemo.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/popup/Popup.h"
#include "engine/popup/PopupOpener.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

const Color kPaper = Color::FromRgba(0xFAF3E3FF);
const Color kInk = Color::FromRgba(0x2E3142FF);
const Color kCoral = Color::FromRgba(0xE07A5FFF);
const Color kSage = Color::FromRgba(0x81B29AFF);
const Color kNavy = Color::FromRgba(0x3D405BFF);
const Color kSun = Color::FromRgba(0xF2CC8FFF);

// Keeps its rectangle on the canvas's safe area, and runs the demo's endless motions.
class DemoDirector : public engine::Component {
public:
    // BuildWidgetsDemo and the section builders fill these in. wheel and slider must be set before
    // Start, which begins the tweens on them.
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<RectTransform> safe;
    engine::Ref<engine::UIImage> wheel;
    engine::Ref<RectTransform> slider;

    // Starts two loops that keep themselves going: the completion of each tween calls the same
    // method again with the direction reversed.
    void Start() override {
        Wheel(true);
        Slide(1.0f);
    }
    void LateUpdate() override {
        // Runs on every late update rather than once, so the rectangle follows a change of window
        // size or safe area.
        if (!canvas || !safe) return;
        engine::Rect area = canvas->SafeArea();
        // With both anchors and the pivot in the corner, the anchored position is the area's
        // corner and the size delta is its full size.
        safe->SetAnchors({0, 0}, {0, 0});
        safe->SetPivot({0, 0});
        safe->SetAnchoredPosition(area.Min());
        safe->SetSizeDelta(area.Size());
    }

private:
    void Wheel(bool up) {
        // The callback can come after the component is gone, so it holds a Ref and tests it
        // instead of using this. A null Ref ends the loop.
        engine::Ref<DemoDirector> self = this;
        // Alternates between a full disc and 0.15 of it, two seconds each way.
        engine::Tweens::FillAmount(wheel.Get(), up ? 1.0f : 0.15f, 2.0f)
            ->SetEase(engine::Ease::InOutSine)
            .OnComplete([self, up] {
                if (self) self->Wheel(!up);
            });
    }
    // Two relative moves at once, one per axis with its own ease, bend the path.
    void Slide(float direction) {
        engine::Ref<DemoDirector> self = this;
        // Relative moves are in world pixels; the canvas scale turns design units into them.
        float k = canvas ? canvas->ScaleFactor() : 1.0f;
        // With a canvas scale of 0.5, 200 design units become 100 world pixels. The scale is read
        // anew for each leg. Only this tween has a completion callback; the vertical one has the
        // same 1.2 seconds, so the two legs turn together. If you change one duration, change the
        // other.
        engine::Tweens::MoveBy(slider.Get(), {200.0f * k * direction, 0}, 1.2f)
            ->SetEase(engine::Ease::InOutQuad)
            .OnComplete([self, direction] {
                if (self) self->Slide(-direction);
            });
        // OutBack runs past its end value and comes back, while the sideways move eases evenly;
        // the difference is what bends the path.
        engine::Tweens::MoveBy(slider.Get(), {0, 40.0f * k * direction}, 1.2f)
            ->SetEase(engine::Ease::OutBack);
    }
};

// A sprite drawn in code: a soft diagonal gradient with a ring, so orientation and aspect show.
engine::SpritePtr MakeBadgeSprite(int w, int h) {
    engine::Image px(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The mean of the two relative positions: 0 at the first pixel, and 126/128, about
            // 0.98, at the last one of a 64 by 64 image.
            float t = (static_cast<float>(x) / w + static_cast<float>(y) / h) * 0.5f;
            Color c = Color::Lerp(kSun, kCoral, t);
            // Both distances are divided by the height, not by width and height in turn, so the
            // ring stays round in a wide image. Its radii are 0.28 and 0.36 of the height: about
            // 18 to 23 pixels in the 64-pixel badge and 13 to 17 in the 48-pixel one. The added
            // 0.5 measures from pixel centres.
            float dx = (x + 0.5f) / h - 0.5f * w / h, dy = (y + 0.5f) / h - 0.5f;
            float d = std::sqrt(dx * dx + dy * dy);
            if (d > 0.28f && d < 0.36f) c = kNavy;
            // A mark in the top-left corner: the sprite's top row is up on screen.
            if (x < w / 6 && y < h / 6) c = kInk;
            px.SetPixel(x, y, c);
        }
    }
    return engine::Sprite::FromTexture(engine::Texture::Create(std::move(px)), "badge");
}

// A white disc on clear: radial fills of it are pie slices, like the prize wheel's sectors.
engine::SpritePtr MakeDiscSprite(int n) {
    engine::Image px(n, n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            float dx = x + 0.5f - n * 0.5f, dy = y + 0.5f - n * 0.5f;
            // How far the pixel's centre lies inside the rim, in pixels. Clamped to 0 to 1 it
            // serves as alpha, which gives a soft edge one pixel wide: a centre half a pixel
            // inside gets 0.5.
            float edge = n * 0.5f - std::sqrt(dx * dx + dy * dy);
            px.SetPixel(x, y, Color::White().WithAlpha(std::clamp(edge, 0.0f, 1.0f)));
        }
    }
    return engine::Sprite::FromTexture(engine::Texture::Create(std::move(px)), "disc");
}

// A nine-slice frame: a dark rim of 12 pixels around a light centre.
engine::SpritePtr MakeFrameSprite() {
    const int n = 48, rim = 12;
    engine::Image px(n, n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // The distance to the nearest side, 0 on the outermost pixels. So 0 to 3 are navy, 4
            // to 11 sage, and from 12 inwards paper.
            int edge = std::min(std::min(x, y), std::min(n - 1 - x, n - 1 - y));
            px.SetPixel(x, y, edge < 4 ? kNavy : edge < rim ? kSage : kPaper);
        }
    }
    auto sprite = engine::Sprite::FromTexture(engine::Texture::Create(std::move(px)), "frame");
    // The border equals the rim, so the cuts fall where the sage ends. The corners keep their 12
    // pixels and the plain middle, 48 - 24 = 24 pixels wide, takes the stretching. Change rim and
    // both follow.
    sprite->border = {rim, rim, rim, rim};
    return sprite;
}

RectTransform* Node(const std::string& name, RectTransform* parent) {
    return RectTransform::Create(name, parent);
}

// Callers in a vertical layout pass a width of 0, because the layout sets the width there. The
// default radius leaves the corners square.
engine::UIImage* Block(const std::string& name, RectTransform* parent, Vector2 size, Color color,
                       float radius = 0.0f) {
    auto* rt = Node(name, parent);
    rt->SetSizeDelta(size);
    auto* image = rt->gameObject()->AddComponent<engine::UIImage>();
    image->SetColor(color);
    image->SetCornerRadius(radius);
    return image;
}

engine::Text* Label(RectTransform* parent, const std::string& text, float size,
                    engine::TextAlign align = engine::TextAlign::Center, Color color = kInk) {
    // The text sits on a child of its own that fills the parent. ButtonsSection finds it by the
    // name "Label", so the name must not change alone.
    auto* rt = Node("Label", parent);
    rt->Stretch();
    auto* label = rt->gameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(align);
    label->SetColor(color);
    return label;
}

// A titled card of the main column.
RectTransform* Section(RectTransform* column, const std::string& title, float height) {
    // The title doubles as the object's name. The width is 0 because the column's layout sets it.
    auto* card = Block(title, column, {0, height}, Color::White(), 28)->Rect();
    card->gameObject()->GetComponent<engine::UIImage>()->SetShadow(
        {Color(0, 0, 0, 0.18f), {0, -6}, 14});
    // Tells the column's layout the same height as the card's own size; keep the two equal.
    card->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(height);
    auto* head = Node("Title", card);
    head->SetAnchors({0, 1}, {1, 1});
    head->SetPivot({0.5f, 1});
    // The title strip spans the card's width less 56, which is 28 on each side. It is 64 high and
    // starts 12 below the top edge.
    head->SetSizeDelta({-56, 64});
    head->SetAnchoredPosition({0, -12});
    Label(head, title, 40, engine::TextAlign::Left)->SetBold(true);
    auto* body = Node("Body", card);
    body->Stretch();
    // The body keeps clear of the title: 12 + 64 = 76, and 84 leaves a gap of 8. With 20 at the
    // bottom, a card 280 high has a body 176 high, enough for the 160-high images.
    body->SetOffsets({28, 20}, {-28, -84});
    return body;
}

RectTransform* Row(RectTransform* body, float spacing) {
    auto* row = Node("Row", body);
    row->Stretch();
    auto* layout = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetSpacing(spacing);
    // Centring is the default for a row; ListSection changes it afterwards on the row it gets
    // back.
    layout->SetChildAlignment(engine::TextAlign::Center, engine::VerticalAlign::Middle);
    return row;
}

// The label is a child of the button's image, so it moves with the button. The Button is returned
// for the caller to subscribe to its click or switch it off.
engine::Button* DemoButton(RectTransform* parent, const std::string& text, Vector2 size,
                           Color color) {
    auto* image = Block(text, parent, size, color, 24);
    image->SetBorder(3, kNavy);
    auto* button = image->gameObject()->AddComponent<engine::Button>();
    Label(image->Rect(), text, 30, engine::TextAlign::Center, Color::White());
    return button;
}

void ImagesSection(RectTransform* column, DemoDirector* director) {
    auto* row = Row(Section(column, "Images: simple, aspect, sliced, filled, radial", 280), 20);
    // Shared by the simple and the filled image, so the two can be compared.
    auto badge = MakeBadgeSprite(64, 64);
    auto wide = MakeBadgeSprite(128, 48);
    Block("Simple", row, {160, 160}, Color::White())->SetSprite(badge);
    auto* aspect = Block("Aspect", row, {160, 160}, Color::White());
    aspect->SetSprite(wide);
    // The 128 by 48 sprite in a square of 160 keeps its shape, so it comes out 160 by 60 instead
    // of being stretched.
    aspect->SetPreserveAspect(true);
    auto* sliced = Block("Sliced", row, {230, 160}, Color::White());
    // The block is 230 by 160 while the sprite is 48 square, so the stretch is uneven and a rim of
    // constant thickness shows that slicing works.
    sliced->SetSprite(MakeFrameSprite());
    sliced->SetType(engine::ImageType::Sliced);
    auto* bar = Block("Filled", row, {140, 160}, Color::White());
    bar->SetSprite(badge);
    bar->SetType(engine::ImageType::Filled);
    bar->SetFillMethod(engine::FillMethod::Horizontal);
    bar->SetFillOrigin(engine::FillOrigin::Left);
    // Shows the left 0.6 of the block: 84 of its 140 units.
    bar->SetFillAmount(0.6f);
    auto* wheel = Block("Radial", row, {160, 160}, kCoral);
    wheel->SetSprite(MakeDiscSprite(128));
    wheel->SetType(engine::ImageType::Filled);
    wheel->SetFillMethod(engine::FillMethod::Radial360);
    wheel->SetFillOrigin(engine::FillOrigin::Top);
    wheel->SetFillAmount(0.7f);
    // The director's Start animates this image, so it must be handed over while the scene is being
    // built.
    director->wheel = wheel;
}

void TextSection(RectTransform* column) {
    auto* body = Section(column, "Text: alignment, wrapping, scripts", 400);
    auto* col = Node("Lines", body);
    col->Stretch();
    auto* layout = col->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(8);
    // The layout sets the children's widths but leaves their heights alone, which is why the boxes
    // below are made with width 0 and a height of their own.
    layout->SetControlChildSize(true, false);
    layout->SetChildForceExpand(true, false);
    struct Line {
        const char* text;
        engine::TextAlign align;
        float height;
        bool wrap;
        // The entries that stop after wrap get this size; the line of many scripts gives its own,
        // 27.
        float size = 32;
    };
    const Line lines[] = {
        {"Left aligned", engine::TextAlign::Left, 44, false},
        {"Centred", engine::TextAlign::Center, 44, false},
        {"Right aligned", engine::TextAlign::Right, 44, false},
        {"A longer paragraph wraps at the width of its rectangle, line after line, and keeps "
         "its alignment.",
         engine::TextAlign::Left, 92, true},
        {"English · 한국어 · 日本語 · 中文 · العربية · ไทย · Русский · Ελληνικά",
         engine::TextAlign::Center, 44, false, 27},
    };
    for (const auto& line : lines) {
        auto* box = Block("Line", col, {0, line.height}, Color::FromRgba(0xF4EFE6FF), 10)->Rect();
        box->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(line.height);
        auto* text = Label(box, line.text, line.size, line.align);
        // Replaces the full stretch set by Label with a margin of 12 on the left and right. The
        // wrapping width is therefore the box's width less 24.
        text->Rect()->SetOffsets({12, 0}, {-12, 0});
        text->SetWrap(line.wrap);
    }
}

void ButtonsSection(RectTransform* column) {
    auto* row = Row(Section(column, "Buttons and popups", 240), 24);
    auto* tap = DemoButton(row, "Tap me", {220, 110}, kSage);
    // The click handler outlives this function, so the count lives on the heap and the handler
    // shares it. A local captured by reference would dangle.
    auto counter = std::make_shared<int>(0);
    // Looks up the child that DemoButton made through Label. Only a Ref is kept, and the handler
    // tests it before writing.
    engine::Ref<engine::Text> label =
        tap->gameObject()->FindChild("Label")->GetComponent<engine::Text>();
    tap->OnClick.Subscribe([counter, label] {
        if (label) label->SetText("Tapped " + std::to_string(++*counter));
    });
    DemoButton(row, "Disabled", {220, 110}, kSage)->SetInteractable(false);
    auto* locked = Node("Locked group", row);
    locked->SetSizeDelta({220, 110});
    auto* group = locked->gameObject()->AddComponent<engine::CanvasGroup>();
    // The button inside is left interactable itself; it is the group around it that blocks it,
    // unlike the "Disabled" button, which is switched off directly. The alpha likewise applies to
    // the group's whole content.
    group->SetInteractable(false);
    group->SetAlpha(0.6f);
    DemoButton(locked, "In a group", {220, 110}, kNavy);
    auto* open = DemoButton(row, "Popup", {220, 110}, kCoral);
    auto* opener = open->gameObject()->AddComponent<engine::PopupOpener>();
    // Builds the popup's content on the object it is given. It captures nothing from this
    // function, so it can still run long after the scene is built. The RectTransform comes first
    // because the size and the label need it.
    opener->SetPopupPrefab([](GameObject& o) {
        o.SetName("DemoPopup");
        auto* rt = o.AddComponent<RectTransform>();
        rt->SetSizeDelta({700, 420});
        auto* image = o.AddComponent<engine::UIImage>();
        image->SetCornerRadius(36);
        image->SetShadow({Color(0, 0, 0, 0.3f), {0, -10}, 24});
        auto* popup = o.AddComponent<engine::Popup>();
        auto* text = Label(rt, "A popup over its dimming background. Tap outside to close.", 38);
        text->Rect()->SetOffsets({40, 40}, {-40, -40});
        text->SetWrap(true);
        (void)popup;
    });
    engine::Ref<engine::PopupOpener> ref = opener;
    open->OnClick.Subscribe([ref] {
        if (ref) ref->OpenPopup();
    });
}

void GroupsSection(RectTransform* column, DemoDirector* director) {
    auto* row = Row(Section(column, "Groups, mask, animator, tweens", 300), 30);
    // Nested groups: half of a half.
    auto* outer = Node("Outer group", row);
    outer->SetSizeDelta({170, 170});
    outer->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    Block("Half", outer, {170, 170}, kNavy, 20);
    auto* inner = Node("Inner group", outer);
    inner->SetSizeDelta({100, 100});
    inner->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    Block("Quarter", inner, {100, 100}, kCoral, 16);
    // A mask with insets cuts a striped block.
    auto* masked = Block("Masked", row, {170, 170}, Color::FromRgba(0xEEE6D8FF))->Rect();
    masked->gameObject()->AddComponent<engine::RectMask>()->SetInsets({20, 20, 20, 50});
    for (int i = 0; i < 6; ++i) {
        // Each stripe is 300 long on a block of 170, so its ends reach past the block even when
        // tilted and the mask has something to cut.
        auto* stripe = Block("Stripe", masked, {300, 24}, i % 2 ? kSun : kSage);
        stripe->Rect()->SetLocalRotation(30);
        // The six stripes sit at -90, -54, -18, 18, 54 and 90, evenly about the centre. Tilted by
        // 30 degrees they are about 31 apart across their thickness of 24, which leaves gaps of
        // about 7.
        stripe->Rect()->SetAnchoredPosition({0, -90.0f + 36.0f * i});
    }
    // A tile whose animator pulses; its button switches between "open" and "locked".
    auto* tile = Block("Tile", row, {150, 150}, Color::White(), 22);
    tile->SetBorder(4, kNavy);
    Label(tile->Rect(), "\xE2\x98\x85", 80, engine::TextAlign::Center, kCoral);
    auto pulse = std::make_shared<engine::AnimationClip>("pulse");
    // Grows to 1.08 at 0.6 seconds and is back at 1 by 1.2. The first and last values are equal,
    // so the loop repeats without a jump.
    pulse->SetUniformScale({{0, 1}, {0.6f, 1.08f, engine::Ease::InOutSine}, {1.2f, 1}});
    pulse->SetCurve(engine::AnimatedProperty::ColorR, {{0, 1}, {0.2f, 1}});
    pulse->SetLooping(true);
    auto locked = std::make_shared<engine::AnimationClip>("locked");
    locked->SetCurve(engine::AnimatedProperty::ColorR, {{0, 1}, {0.25f, 0.55f}});
    locked->SetCurve(engine::AnimatedProperty::ColorG, {{0, 1}, {0.25f, 0.55f}});
    // Blue stops at 0.6, the other two at 0.55, so the darkened tile leans slightly to blue.
    locked->SetCurve(engine::AnimatedProperty::ColorB, {{0, 1}, {0.25f, 0.6f}});
    locked->SetUniformScale({{0, 1}, {0.25f, 0.92f}});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("open", pulse).AddState("locked", locked);
    // Each trigger has the name of the state it leads to. The click handler relies on these
    // strings, both to ask for the state and to fire the trigger.
    controller->AddAnyStateTrigger("open", "open").AddAnyStateTrigger("locked", "locked");
    auto* animator = tile->gameObject()->AddComponent<engine::Animator>();
    animator->SetController(controller);
    auto* toggle = tile->gameObject()->AddComponent<engine::Button>();
    engine::Ref<engine::Animator> anim = animator;
    toggle->OnClick.Subscribe([anim] {
        if (!anim) return;
        // The choice comes from the animator's current state, not from a flag kept here, so there
        // is no second copy to fall out of step.
        bool open = anim->GetCurrentAnimatorStateInfo(0).IsName("open");
        anim->SetTrigger(open ? "locked" : "open");
    });
    // A dot that two relative tweens move along a bent path.
    auto* track = Node("Track", row);
    track->SetSizeDelta({300, 170});
    auto* dot = Block("Dot", track, {50, 50}, kCoral, 25)->Rect();
    // Anchored to the middle of the track's left edge. From 20, -20 the director moves it by 200
    // and 40 design units to 220, 20, inside the 300 by 170 track, and then back.
    dot->SetAnchors({0, 0.5f}, {0, 0.5f});
    dot->SetAnchoredPosition({20, -20});
    director->slider = dot;
}

void ListSection(RectTransform* column) {
    auto* body = Section(column, "Layout rows and a scrolling list", 380);
    auto* split = Row(body, 30);
    // Row centres its children; this row wants the chips and the list level at the top, so the
    // group that Row added is found and changed.
    split->gameObject()->GetComponent<engine::HorizontalLayoutGroup>()->SetChildAlignment(
        engine::TextAlign::Left, engine::VerticalAlign::Top);
    // A vertical layout of chips on the left.
    auto* chips = Node("Chips", split);
    chips->SetSizeDelta({300, 270});
    auto* chipLayout = chips->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    // Four chips of 56 and three gaps of 12 make 260, which fits the 270 of the container. A fifth
    // chip would not.
    chipLayout->SetSpacing(12);
    chipLayout->SetControlChildSize(true, false);
    chipLayout->SetChildForceExpand(true, false);
    const Color chipColors[] = {kCoral, kSage, kNavy, kSun};
    const char* chipNames[] = {"Coins", "Lives", "Hints", "Stars"};
    // The count must match both arrays above, which are paired by index.
    for (int i = 0; i < 4; ++i) {
        auto* chip = Block(chipNames[i], chips, {0, 56}, chipColors[i], 28);
        Label(chip->Rect(), chipNames[i], 30, engine::TextAlign::Center, Color::White());
    }
    // The list: a masked viewport whose content a vertical layout fits to its rows.
    auto* view = Block("List", split, {560, 270}, Color::FromRgba(0xF4EFE6FF), 16)->Rect();
    view->gameObject()->AddComponent<engine::RectMask>()->SetInsets({6, 6, 6, 6});
    auto* list = view->gameObject()->AddComponent<engine::ScrollList>();
    auto* content = Node("Content", view);
    auto* layout = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    // The content takes its height from its rows: 30 of 70, 29 gaps of 10 and 24 of padding make
    // 2414, far more than the 270 of the view, so there is something to scroll.
    layout->SetFitContent(true);
    layout->SetPadding({12, 12, 12, 12});
    layout->SetSpacing(10);
    layout->SetControlChildSize(true, false);
    layout->SetChildForceExpand(true, false);
    for (int i = 1; i <= 30; ++i) {
        auto* rowImage = Block("Row " + std::to_string(i), content, {0, 70},
                               i % 2 ? Color::White() : kPaper, 12);
        rowImage->gameObject()->AddComponent<engine::Button>();
        Label(rowImage->Rect(), "Level " + std::to_string(i), 30, engine::TextAlign::Left)
            ->Rect()
            ->SetOffsets({24, 0}, {-24, 0});
    }
    // Names the object that the list moves; the view itself, with its mask, stays in place.
    list->SetContent(content);
}

}  // namespace

void BuildWidgetsDemo(engine::Scene&) {
    auto* root = GameObject::Create("DemoCanvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    // Expand: the fixed-size rows of the demo fit on every screen shape.
    root->AddComponent<engine::CanvasScaler>()->SetMatchMode(engine::ScreenMatchMode::Expand);
    // Made before the sections, because ImagesSection and GroupsSection store the wheel and the
    // dot in it.
    auto* director = root->AddComponent<DemoDirector>();
    director->canvas = canvas;
    // A child of the canvas and not of the safe area, so the paper colour also covers the screen
    // behind a notch or system bars.
    Block("Background", canvas->Rect(), {0, 0}, kPaper)->Rect()->Stretch();

    // Gets no size here: the director's LateUpdate fits it to the safe area, and the column
    // stretched inside it follows.
    auto* safe = Node("SafeArea", canvas->Rect());
    director->safe = safe;
    auto* column = Node("Column", safe);
    column->Stretch();
    auto* layout = column->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    // The header of 120 and the cards of 280, 400, 240, 300 and 380 make 1720. Five gaps of 20 and
    // the padding bring the column to 1892 design units. Recount when a section is added or made
    // taller.
    layout->SetPadding({36, 36, 36, 36});
    layout->SetSpacing(20);
    layout->SetControlChildSize(true, false);
    layout->SetChildForceExpand(true, false);

    auto* header = Block("Header", column, {0, 120}, kNavy, 30)->Rect();
    header->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(120);
    Label(header, "Widgets", 56, engine::TextAlign::Center, Color::White())->SetBold(true);
    ImagesSection(column, director);
    TextSection(column);
    ButtonsSection(column);
    GroupsSection(column, director);
    ListSection(column);
}

// Ties the scene's name to its builder, so it has to run before that scene is asked for by name.
void RegisterDemoScenes() {
    engine::SceneManager::RegisterScene(DemoNames::Widgets, BuildWidgetsDemo);
}

}  // namespace app
