// One row of the language menu: the language's name in itself, a background tinted for the
// selected row and a mark shown on it. A click raises OnClick with the row.
#pragma once

#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Text;
class UIImage;
}  // namespace engine

namespace corvane {

class LocalizationData;

class LanguageCell : public engine::Component {
public:
    void Configure(engine::UIImage* bgImage, engine::Text* titleTxt, engine::Color activeColor,
                   engine::Color passiveColor, engine::GameObject* selectedImage);

    void Init(const LocalizationData* data);
    void SetSelected(bool value);
    bool IsSelected() const { return _isSelected; }
    const LocalizationData* Data() const { return _data; }

    void Awake() override;

    engine::Event<LanguageCell*> OnClick;

private:
    engine::Ref<engine::UIImage> _bgImage;
    engine::Ref<engine::Text> _titleTxt;
    engine::Color _activeColor;
    engine::Color _passiveColor;
    engine::Ref<engine::GameObject> _selectedImage;
    const LocalizationData* _data = nullptr;
    bool _isSelected = false;
};

}  // namespace corvane
