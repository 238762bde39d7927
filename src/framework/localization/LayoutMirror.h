// Mirrors a rectangle left to right while the language reads right to left (Arabic): its
// anchors, pivot and horizontal position, a row layout's order and alignment, and the
// alignment of a text on it that is not localized (a number). Put it on each element of a row
// that should swap sides (a counter's icon and value, a row of buttons).
#pragma once

#include <optional>

#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/text/TextStyle.h"

namespace corvane {

class LocalizationService;

class LayoutMirror : public engine::Component {
public:
    bool IsMirrored() const { return _mirrored; }
    // Mirrors now when the language asks for it (after code moved the rectangle: call again).
    void Apply();

    void Awake() override;
    void OnDestroy() override;

private:
    struct Design {
        engine::Vector2 anchorMin, anchorMax, pivot, position;
        std::optional<engine::TextAlign> textAlign;
        std::optional<engine::TextAlign> childAlign;
        bool reverse = false;
    };
    void Capture();
    void Set(bool mirrored);

    engine::Ref<LocalizationService> _service;
    engine::SubscriptionId _changeSubscription = 0;
    engine::SubscriptionId _initSubscription = 0;
    Design _design;
    bool _mirrored = false;
};

}  // namespace corvane
