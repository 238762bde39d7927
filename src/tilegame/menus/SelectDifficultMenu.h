// The difficulty menu: one button per difficulty, stacked from the container's anchor up (the
// last difficulty nearest it); a later show rebuilds them, tinted from a colour list that repeats;
// a click hands the difficulty's number to the callback it was shown with. Data keys: "difficults"
// (DifficultsConfig), "position" (world position of the popup), "callback".
#pragma once

#include <functional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/config/DifficultsConfig.h"
#include "framework/menus/BaseMenu.h"

namespace engine {
class RectTransform;
}

namespace tripletile {

class DifficultBtn;

class SelectDifficultMenu : public corvane::BaseMenu {
public:
    using Callback = std::function<void(int)>;

    void Configure(engine::RectTransform* popup, std::vector<engine::Color> colors,
                   engine::Prefab btnPrefab, engine::RectTransform* buttonsParent,
                   float startBorder = 60.0f, float border = 20.0f);

    void SetData(const corvane::MenuDataPtr& data) override;
    void OnClickDifficultBtn(const corvane::DifficultConfig& config);
    // The buttons made by the last show, last difficulty first.
    const std::vector<engine::Ref<DifficultBtn>>& Buttons() const { return _buttons; }

private:
    void InitButtons(const std::vector<corvane::DifficultConfig>& list);

    engine::Ref<engine::RectTransform> _popup;
    std::vector<engine::Color> _colors;
    // Makes one button: an object with a DifficultBtn and a rectangle.
    engine::Prefab _btnPrefab;
    engine::Ref<engine::RectTransform> _buttonsParent;
    float _startBorder = 60.0f;
    float _border = 20.0f;
    Callback _selectDifficultCallback;
    std::vector<engine::Ref<DifficultBtn>> _buttons;
};

}  // namespace tripletile
