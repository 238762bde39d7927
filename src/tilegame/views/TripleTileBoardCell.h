// The view of one tile, the same object on the board and in the tray: its face, its picture,
// its animator ("open" when free, "locked" when covered, "remove" when it leaves in a triple;
// the end of "remove" raises the clip event "EndAnimationRemove", which destroys the view) and
// a highlight for the lamp hint. A tap raises the tile's OnClick; the rules decide.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "tilegame/logic/CellGameModel.h"
#include "tilegame/views/TileLookCache.h"

namespace engine {
class Animator;
class Button;
class Graphic;
class RectTransform;
class Text;
class UIImage;
}  // namespace engine

namespace tripletile {

class TripleTileBoardCell : public engine::Component {
public:
    static constexpr const char* EndRemoveEvent = "EndAnimationRemove";

    // Design: the parts of the template (any may be null).
    void Configure(engine::UIImage* bgImage, engine::Text* iconText, engine::UIImage* iconImage,
                   engine::Graphic* highlight);

    void Init(CellPtr model, const std::vector<std::string>& sprites);
    CellGameModel* Model() const { return _model.get(); }
    engine::RectTransform* Rect() const;

    void OnChangeAvailable();
    void OnChangeIndex();
    void OnClick();
    void Remove();
    void EndAnimationRemove();
    // The lamp hint's mark; cleared by a tap on the tile.
    void SetHighlight(bool on);
    bool IsHighlighted() const { return _highlighted; }
    bool IsRemoving() const { return _removing; }
    // The tile's face (its background picture), if any.
    engine::UIImage* Face() const { return _bgImage.Get(); }
    // What the tile's look depends on now (its picture, the colours its edge, face, picture and
    // lamp mark are drawn in), or none while it cannot be shown as a composed look: colours
    // still fading, leaving, or a text picture.
    std::optional<TileLookKey> LookKey() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    // Ends the fades OnChangeAvailable started: the tile shows its state now.
    void ShowStateAtOnce();

    engine::Ref<engine::UIImage> _bgImage;
    engine::Ref<engine::Text> _iconText;
    engine::Ref<engine::UIImage> _iconImage;
    engine::Ref<engine::Graphic> _highlight;
    engine::Ref<engine::Animator> _animator;
    CellPtr _model;
    engine::Color _faceColor = engine::Color::White();
    engine::SubscriptionId _availableSub = 0;
    engine::SubscriptionId _indexSub = 0;
    bool _highlighted = false;
    bool _removing = false;
};

}  // namespace tripletile
