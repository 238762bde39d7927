// See SelectDifficultMenu.h.
#include "tilegame/menus/SelectDifficultMenu.h"

#include <memory>

#include "engine/log/Log.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "framework/extensions/ListExtensions.h"
#include "tilegame/menus/DifficultBtn.h"

namespace tripletile {

// Each show passes through SetData, which rebuilds the button column from the shown difficulties,
// replaces the stored callback and moves the popup. A click then travels from the button through
// OnClickDifficultBtn to that callback. Configure has to come first, because without a parent or a
// prefab no buttons are built.
void SelectDifficultMenu::Configure(engine::RectTransform* popup, std::vector<engine::Color> colors,
                                    engine::Prefab btnPrefab, engine::RectTransform* buttonsParent,
                                    float startBorder, float border) {
    _popup = popup;
    _colors = std::move(colors);
    _btnPrefab = std::move(btnPrefab);
    _buttonsParent = buttonsParent;
    _startBorder = startBorder;
    _border = border;
}

void SelectDifficultMenu::SetData(const corvane::MenuDataPtr& data) {
    const std::shared_ptr<corvane::DifficultsConfig>* config =
        data ? data->TryGet<std::shared_ptr<corvane::DifficultsConfig>>("difficults") : nullptr;
    if (config && *config) {
        InitButtons((*config)->Difficults);
    } else {
        // Without a config the buttons of an earlier show stay as they were, while the callback
        // and position below are still taken from the new data.
        engine::Log::Error("SelectDifficultMenu: DifficultsConfig is null");
    }
    const Callback* callback = data ? data->TryGet<Callback>("callback") : nullptr;
    // A show without a callback stores an empty one, so clicks do nothing instead of reaching the
    // receiver of an earlier show.
    _selectDifficultCallback = callback ? *callback : Callback{};
    const engine::Vector2* position = data ? data->TryGet<engine::Vector2>("position") : nullptr;
    if (position && _popup) _popup->SetWorldPosition(*position);
}

void SelectDifficultMenu::InitButtons(const std::vector<corvane::DifficultConfig>& list) {
    // The old buttons go before the parent and prefab are tested, so an early return leaves the
    // list empty.
    for (auto& old : _buttons) {
        if (old) engine::Object::Destroy(old->gameObject());
    }
    _buttons.clear();
    auto* parent = _buttonsParent.Get();
    if (!parent || !_btnPrefab) return;
    float y = _startBorder;
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        engine::GameObject* object =
            engine::GameObject::Instantiate(_btnPrefab, parent->gameObject());
        auto* button = object ? object->GetComponent<DifficultBtn>() : nullptr;
        auto* rt = object ? object->GetComponent<engine::RectTransform>() : nullptr;
        if (!button || !rt) continue;
        object->SetActive(true);
        // An empty colour list gives a clear tint; more difficulties than colours repeat them.
        engine::Color color =
            corvane::ListExtensions::GetElement(_colors, i, engine::Color::Clear());
        button->Init(list[static_cast<std::size_t>(i)], color,
                     [this](const corvane::DifficultConfig& c) { OnClickDifficultBtn(c); });
        float h = rt->Size().y;
        // y runs along the upper edge of the stack and each button is placed by its middle. With
        // the default 60 and 20 and two buttons 100 high, the middles are at 130 and 250, the edge
        // ends at 300 and the parent becomes 320 high.
        y += _border + h / 2;
        rt->SetAnchoredPosition({0, y});
        y += h / 2;
        _buttons.emplace_back(button);
    }
    parent->SetSize({parent->Size().x, y + _border});
}

void SelectDifficultMenu::OnClickDifficultBtn(const corvane::DifficultConfig& config) {
    if (_selectDifficultCallback) _selectDifficultCallback(config.Number);
}

}  // namespace tripletile
