// See TestAdOverlay.h.
#include "engine/ads/sim/TestAdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Repaint.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace engine {
namespace {

// The look of the ad network's test pages, apart from the game's own theme on purpose: a
// player should see at once that this is not part of the game.
constexpr Color Page = Color::FromRgba(0x14181FFF);
constexpr Color CardFace = Color::FromRgba(0xF7F8FAFF);
constexpr Color Creative = Color::FromRgba(0x3D5AFEFF);
constexpr Color CreativeDeep = Color::FromRgba(0x2A3EB1FF);
constexpr Color Badge = Color::FromRgba(0xFBC02DFF);
constexpr Color Ink = Color::FromRgba(0x202124FF);
constexpr Color InkMuted = Color::FromRgba(0x5F6368FF);
constexpr Color Light = Color::FromRgba(0xFFFFFFFF);
constexpr Color CloseOn = Color::FromRgba(0xFFFFFFFF);
// Faint white lets the dark page through, so the button looks dim until it can be used.
constexpr Color CloseOff{1.0f, 1.0f, 1.0f, 0.22f};
constexpr Color Track{1.0f, 1.0f, 1.0f, 0.18f};
constexpr Color ProgressFill = Color::FromRgba(0xFBC02DFF);

// Places a child by anchors given as fractions of the parent; the size is added to the span
// between them. The status line spans the full width with -640, which leaves 320 free on each
// side, enough to clear the badge that ends at 40 + 250 = 290.
RectTransform* Box(const std::string& name, RectTransform* parent, Vector2 anchorMin,
                   Vector2 anchorMax, Vector2 pivot, Vector2 position, Vector2 size) {
    auto* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return rt;
}

RectTransform* Fill(const std::string& name, RectTransform* parent) {
    return Box(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
}

// Taps pass through by default, so decoration doesn't block what lies behind it; the page and the
// close button ask for them.
UIImage* Panel(RectTransform* rt, Color color, float radius = 0.0f, bool takesTaps = false) {
    auto* image = rt->gameObject()->AddComponent<UIImage>();
    image->SetColor(color);
    if (radius > 0) image->SetCornerRadius(radius);
    image->SetRaycastTarget(takesTaps);
    return image;
}

// The text gets a child object of its own that fills the parent, so the parent can carry a panel
// image as well.
Text* Label(RectTransform* parent, const std::string& text, float size, Color color, bool bold,
            TextAlign align = TextAlign::Center, bool wrap = false) {
    auto* rt = Fill("Text", parent);
    auto* label = rt->gameObject()->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetBold(bold);
    label->SetAlignment(align);
    label->SetWrap(wrap);
    return label;
}

}  // namespace

// Builds the whole page under a new root and keeps references to the parts that change. The
// countdown, the close label and the button's state are left for Show to fill in, so Show has to
// follow.
void TestAdOverlay::Build(bool rewarded, int sortOrder, std::function<void()> onClose) {
    Destroy();
    _rewarded = rewarded;
    // Show never computes a negative number of seconds, so -1 makes its first call write the
    // texts. The negative size in _fitted likewise forces the first safe-area fit.
    _shownSeconds = -1;
    _fitted = {0, 0, -1, -1};
    auto* object = GameObject::Create(rewarded ? "TestRewardedAd" : "TestInterstitialAd");
    // Without this a scene load while the ad is open would take the overlay away.
    GameObject::DontDestroyOnLoad(object);
    _root = object;
    auto* rootRt = RectTransform::Ensure(object);
    object->AddComponent<CanvasScaler>();
    object->AddComponent<Canvas>()->SetSortOrder(sortOrder);

    // The page takes every tap: nothing of the game below can be touched while it is open.
    Panel(Fill("Page", rootRt), Page, 0, true);
    // The page hangs from the root and covers the whole screen, while everything to read or tap
    // hangs from here and stays inside the safe area.
    auto* safe = Fill("Safe", rootRt);
    _safe = safe;

    // Top bar: the test badge on the left, the countdown and close button on the right.
    auto* badge = Box("TestBadge", safe, {0, 1}, {0, 1}, {0, 1}, {40, -40}, {250, 84});
    Panel(badge, Badge, 18);
    Label(badge, "Test Ad", 44, Ink, true);
    auto* close = Box("CloseButton", safe, {1, 1}, {1, 1}, {1, 1}, {-40, -28}, {108, 108});
    // A radius of 54 is half of 108, which makes the face a circle.
    auto* closeFace = Panel(close, CloseOff, 54, true);
    _closeFace = closeFace;
    _closeLabel = Label(close, "", 56, Page, true);
    auto* button = close->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(closeFace);
    button->OnClick.Subscribe([onClose = std::move(onClose)] {
        if (onClose) onClose();
    });
    _close = button;
    auto* status = Box("Status", safe, {0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {-640, 84});
    _status = Label(status, "", 40, Light, false);

    // The creative: a card that says what it is.
    auto* card = Box("Card", safe, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {900, 1180});
    Panel(card, CardFace, 44);
    auto* art = Box("Creative", card, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 620});
    Panel(art, Creative, 44);
    // A plain strip in the same colour squares off the art's rounded lower corners, so only its
    // top follows the card's curve.
    auto* artBand = Box("Band", art, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 120});
    Panel(artBand, Creative);
    // Round at every scale: the shape masks stop at 96 pixels of radius.
    auto* disc = Box("Mark", art, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 70}, {170, 170});
    Panel(disc, CreativeDeep, 85);
    Label(disc, rewarded ? "▶" : "AD", rewarded ? 84.0f : 70.0f, Light, true);
    auto* artTitle = Box("Title", art, {0, 0}, {1, 0}, {0.5f, 0}, {0, 70}, {-80, 120});
    Label(artTitle, rewarded ? "Rewarded test ad" : "Interstitial test ad", 68, Light, true);
    auto* body = Box("Body", card, {0, 0}, {1, 0}, {0.5f, 0}, {0, 200}, {-120, 330});
    Label(body,
          rewarded ? "Watch to the end to earn your reward. Closing early earns nothing."
                   : "You can close this ad when the countdown ends.",
          46, Ink, false, TextAlign::Center, true);
    auto* note = Box("Note", card, {0, 0}, {1, 0}, {0.5f, 0}, {0, 60}, {-120, 110});
    Label(note, "Simulated ad network: nothing is downloaded and nobody is tracked.", 34, InkMuted,
          false, TextAlign::Center, true);

    // The progress bar along the bottom: to the reward, or to the close button.
    auto* track = Box("Progress", safe, {0, 0}, {1, 0}, {0.5f, 0}, {0, 70}, {-160, 18});
    Panel(track, Track, 9);
    // Both anchors start at the left edge, so the bar has no width until Show moves the right one.
    auto* fill = Box("Fill", track, {0, 0}, {0, 1}, {0, 0.5f}, {}, {});
    Panel(fill, ProgressFill, 9);
    _progress = fill;
    FitSafeArea();
    Repaint::Request();
}

// Updates the bar and the texts from the ad's clock. With 3.2 of 5 seconds gone, 1.8 are left: the
// countdown rounds up to 2 and the bar stands at 0.64. Rounding up means 0 appears only once the
// time is really over.
void TestAdOverlay::Show(double elapsed, double total, bool closable, bool earned) {
    if (!IsBuilt()) return;
    double left = std::max(0.0, total - elapsed);
    int seconds = static_cast<int>(std::ceil(left));
    if (auto* bar = _progress.Get()) {
        // A total of zero counts as finished, which also avoids dividing by it.
        float amount = total > 0 ? static_cast<float>(std::min(1.0, elapsed / total)) : 1.0f;
        // Compared with the bar's actual position, not the last call's amount, so steps too small
        // to draw add up until they are worth a repaint.
        if (std::abs(bar->AnchorMax().x - amount) > 0.001f) {
            bar->SetAnchorMax({amount, 1.0f});
            Repaint::Request();
        }
    }
    // Texts change only with the whole second or a flag: at 3.2 and 3.9 of 5 seconds both
    // countdowns read 2, so the second call stops here.
    if (seconds == _shownSeconds && closable == _shownClosable && earned == _shownEarned) return;
    _shownSeconds = seconds;
    _shownClosable = closable;
    _shownEarned = earned;
    if (auto* label = _closeLabel.Get()) {
        bool countdown = !closable || (_rewarded && !earned && seconds > 0);
        label->SetText(closable ? "×" : std::to_string(seconds));
        // Light digits on the dim face, dark cross on the white one.
        label->SetColor(countdown && !closable ? Light : Page);
    }
    if (auto* face = _closeFace.Get()) face->SetColor(closable ? CloseOn : CloseOff);
    if (auto* button = _close.Get()) button->SetInteractable(closable);
    if (auto* status = _status.Get()) {
        if (_rewarded) {
            status->SetText(earned ? "Reward earned"
                                   : "Reward in " + std::to_string(seconds) + " s");
        } else {
            // An interstitial's status goes blank once it can be closed; a rewarded ad keeps
            // counting to its reward even while closable.
            status->SetText(closable ? "" : "Close in " + std::to_string(seconds) + " s");
        }
    }
    Repaint::Request();
}

// Insets the safe container to match the canvas's safe area, and returns early when nothing moved,
// so it can run every frame.
void TestAdOverlay::FitSafeArea() {
    auto* canvas = _root ? _root->GetComponent<Canvas>() : nullptr;
    auto* safe = _safe.Get();
    auto* rootRt = canvas ? canvas->Rect() : nullptr;
    if (!safe || !rootRt) return;
    Rect area = canvas->SafeArea();
    if (area.x == _fitted.x && area.y == _fitted.y && area.width == _fitted.width &&
        area.height == _fitted.height)
        return;
    _fitted = area;
    Vector2 size = rootRt->Size();
    // The first offset is from the lower left corner, the second from the upper right. On a canvas
    // 2400 high with a safe area at y = 60 and 2200 high, the top offset is 60 + 2200 - 2400 =
    // -140.
    safe->SetOffsets({area.x, area.y},
                     {area.x + area.width - size.x, area.y + area.height - size.y});
}

// Build calls this first, so it has to cope with having no root. The references to the parts are
// left as they are; Show and FitSafeArea check each one before use.
void TestAdOverlay::Destroy() {
    if (auto* root = _root.Get()) Object::Destroy(root);
    _root.Reset();
    Repaint::Request();
}

}  // namespace engine
