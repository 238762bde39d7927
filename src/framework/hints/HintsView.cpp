// See HintsView.h.
#include "framework/hints/HintsView.h"

#include "engine/log/Log.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace corvane {

// Rebuilds the row for a level by destroying the earlier buttons and binding a new template copy
// to each hint. Without a template the row is left empty.
void HintsView::Init(Game* game, const std::vector<std::shared_ptr<HintSO>>& hints) {
    _game = game;
    for (const auto& ref : _buttons) {
        // The Ref yields null for a button that is already gone.
        if (auto* button = ref.Get()) engine::Object::Destroy(button->gameObject());
    }
    _buttons.clear();
    if (!buttonHintPrefab) return;
    for (const auto& hint : hints) {
        // Null hints take no slot: for A, null, B the list holds two buttons, with B at index 1.
        if (!hint) continue;
        engine::GameObject* copy = engine::GameObject::Instantiate(buttonHintPrefab, gameObject());
        auto* button = copy ? copy->GetComponent<ButtonHint>() : nullptr;
        if (!button) {
            engine::Log::Error("HintsView: the button template has no ButtonHint");
            continue;
        }
        button->Init(hint, game);
        _buttons.emplace_back(button);
    }
}

// Lays out the horizontal groups at once instead of waiting for a later layout pass.
void HintsView::Start() {
    for (auto* group : gameObject()->GetComponentsInChildren<engine::HorizontalLayoutGroup>()) {
        if (auto* rt = group->GetComponent<engine::RectTransform>())
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    }
}

}  // namespace corvane
