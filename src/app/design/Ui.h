// Small builders for the game's screens: canvases, rectangles, themed panels, labels and
// buttons, and the animator designs of menus and tiles. Layout code reads as a description.
#pragma once

#include <memory>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/text/TextStyle.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class RectTransform;
class Text;
class UIImage;
}  // namespace engine

namespace corvane {
class TextLocalization;
}

namespace app::ui {

struct Anchor {
    engine::Vector2 min{0.5f, 0.5f};
    engine::Vector2 max{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
};
inline constexpr Anchor Center{};
inline constexpr Anchor Fill{{0, 0}, {1, 1}, {0.5f, 0.5f}};
inline constexpr Anchor TopStretch{{0, 1}, {1, 1}, {0.5f, 1}};
inline constexpr Anchor BottomStretch{{0, 0}, {1, 0}, {0.5f, 0}};
inline constexpr Anchor BottomCenter{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}};
inline constexpr Anchor TopCenter{{0.5f, 1}, {0.5f, 1}, {0.5f, 1}};

// A root canvas scaled from the 1080 x 1920 reference.
engine::Canvas* MakeCanvas(const std::string& name, int sortOrder = 0);
// A rectangle: anchors and pivot, then position and size (for stretched axes the size is
// what it adds to its anchors' span).
engine::RectTransform* Rect(const std::string& name, engine::RectTransform* parent,
                            const Anchor& anchor, engine::Vector2 position = {},
                            engine::Vector2 size = {});
// A full-stretch rectangle inset by `inset` on every side.
engine::RectTransform* Stretch(const std::string& name, engine::RectTransform* parent,
                               float inset = 0.0f);
// A solid rounded panel on the rectangle's object.
engine::UIImage* Paint(engine::RectTransform* rt, engine::Color color, float radius = 0.0f,
                       float border = 0.0f, engine::Color borderColor = engine::Color::Clear(),
                       float shadowDepth = 0.0f);
engine::Text* Label(engine::RectTransform* parent, const std::string& name, const std::string& text,
                    float size, engine::Color color, bool bold = false,
                    engine::TextAlign align = engine::TextAlign::Center);
// A label that shows the text of `key` in the current language and follows language changes.
corvane::TextLocalization* LocalizedLabel(engine::RectTransform* parent, const std::string& name,
                                          const std::string& key, float size, engine::Color color,
                                          bool bold = false,
                                          engine::TextAlign align = engine::TextAlign::Center);
// A colour emoji picture ("🪙") fitted in the rectangle, drawn from the emoji font's sprites.
engine::UIImage* Emoji(engine::RectTransform* parent, const std::string& name,
                       const std::string& emoji, float size);
// The sprite path of an emoji.
std::string EmojiSprite(const std::string& emoji);
// A chunky rounded button with a darker lip and a drop shadow, with a centred label.
engine::Button* MakeButton(engine::RectTransform* parent, const std::string& name,
                           const std::string& label, engine::Color face, engine::Color edge,
                           const Anchor& anchor, engine::Vector2 position, engine::Vector2 size,
                           float textSize);

// The same button with the text of `key` in the current language as its label.
engine::Button* LocalizedButton(engine::RectTransform* parent, const std::string& name,
                                const std::string& key, engine::Color face, engine::Color edge,
                                const Anchor& anchor, engine::Vector2 position,
                                engine::Vector2 size, float textSize);
// Mirrors the rectangle left to right while the language reads right to left.
void MirrorInRtl(engine::RectTransform* rt);
// The same for a whole row and everything in it (a top bar: its pills swap sides, and so do
// the icon and the number inside each pill).
void MirrorTreeInRtl(engine::RectTransform* rt);

// Menus: "show" pops in (scale and fade), "hide" fades out; both end at normalized time 1.
std::shared_ptr<const engine::AnimatorController> MenuAnimator();

}  // namespace app::ui
