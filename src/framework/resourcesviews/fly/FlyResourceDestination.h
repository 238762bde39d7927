// Where the flying icons of one resource go: the target (usually its counter's icon) and the
// counter's text. With `holdUntilLanded` the counter holds back the amount in flight and counts
// up as each icon lands.
#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/resourcesviews/TextResourceValue.h"

namespace corvane {

class FlyResourceDestination {
public:
    FlyResourceDestination() = default;
    FlyResourceDestination(std::string id, engine::RectTransform* transform,
                           TextResourceValue* resourceText, bool holdUntilLanded = false)
        : _id(std::move(id)),
          _transform(transform),
          _resourceText(resourceText),
          _holdUntilLanded(holdUntilLanded) {}

    const std::string& Id() const { return _id; }
    engine::RectTransform* Transform() const { return _transform.Get(); }
    TextResourceValue* ResourceText() const { return _resourceText.Get(); }
    bool HoldUntilLanded() const { return _holdUntilLanded; }

private:
    std::string _id;
    engine::Ref<engine::RectTransform> _transform;
    engine::Ref<TextResourceValue> _resourceText;
    bool _holdUntilLanded = false;
};

}  // namespace corvane
