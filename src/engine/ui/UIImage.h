// UIImage: draws a sprite in its rectangle, tinted by its colour: whole (simple, optionally
// keeping the sprite's aspect), nine-sliced (borders keep their size), or filled up to an
// amount (horizontally, vertically, or radially like a wheel sector). Without a sprite it draws
// a solid shape: a rectangle, rounded when it has a corner radius, with an optional border and
// soft shadow, so interface panels need no art files.
#pragma once

#include "engine/render/DrawCommands.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };

class UIImage : public Graphic {
public:
    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite);
    ImageType Type() const { return _type; }
    void SetType(ImageType type);
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve);
    void SetFillCenter(bool fill);
    // Sliced: canvas units per sprite pixel of the borders.
    void SetBorderScale(float scale);

    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    FillOrigin GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin);
    float FillAmount() const { return _fillAmount; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount);
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise);

    // The solid shape drawn without a sprite; its fill colour is the image's colour.
    const RoundedRectStyle& Shape() const { return _shape; }
    void SetCornerRadius(float radius);
    void SetBorder(float width, const Color& color);
    void SetShadow(const Shadow& shadow);

    // Resizes the rectangle to the sprite's pixel size.
    void SetNativeSize();
    Vector2 PreferredSize() const override;
    void Draw(IRenderer& renderer, const Affine2& toScreen) override;

private:
    SpritePtr _sprite;
    ImageType _type = ImageType::Simple;
    bool _preserveAspect = false;
    bool _fillCenter = true;
    float _borderScale = 1.0f;
    FillMethod _fillMethod = FillMethod::Radial360;
    FillOrigin _fillOrigin = FillOrigin::Bottom;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
    RoundedRectStyle _shape;
};

}  // namespace engine
