// An icon and a text side by side, centred together on the component: the component takes the
// pair's width, the text its preferred size.
#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
class UIImage;
}  // namespace engine

namespace corvane {

class TextWithIcon : public engine::Component {
public:
    // Design.
    void Configure(engine::UIImage* icon, engine::Text* text, bool needCentered, float space,
                   bool textFirst = true);

    void SetIcon(engine::SpritePtr icon);
    void SetText(std::string str);
    // Lays the pair out again (only when centring is on).
    void Refresh();

private:
    engine::Ref<engine::UIImage> _icon;
    engine::Ref<engine::Text> _text;
    bool _needCentered = true;
    float _space = 0.0f;
    bool _textFirst = true;
};

}  // namespace corvane
