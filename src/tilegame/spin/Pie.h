// One sector of the prize wheel: a radial slice of the disc in its colour, a separator line and
// its prize (icon and amount) in the middle of the slice. It stands in the winning window when
// its rotation on screen lies within one sector angle past 180 degrees.
#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/services/resources/ResourceData.h"

namespace engine {
class RectTransform;
class Text;
class UIImage;
}  // namespace engine

namespace corvane {
class ResourcePrizeConfig;
class ResourcesService;
}  // namespace corvane

namespace tripletile {

class Pie : public engine::Component {
public:
    // Design: the separator, the holder of icon and amount, and the slice image itself.
    void Configure(engine::RectTransform* line2, engine::RectTransform* prizeRt,
                   engine::UIImage* iconImage, engine::Text* countText, engine::UIImage* image);

    void Init(const corvane::ResourcePrizeConfig& data, int index, int count, engine::Color color);
    // The first resource of the prize; an empty id when the prize lists none.
    const corvane::ResourceData& Data() const { return _data; }
    bool IsWin() const;
    // Rotation on screen in [0, 360): the sum of the rotations up the tree.
    float WorldRotation() const;
    float AngleStep() const { return _angleStep; }

    static bool InWindow(float worldRotation, float angleStep);

private:
    void RefreshData(const corvane::ResourcePrizeConfig& data);

    engine::Ref<engine::RectTransform> _line2;
    engine::Ref<engine::RectTransform> _prizeRt;
    engine::Ref<engine::UIImage> _iconImage;
    engine::Ref<engine::Text> _countText;
    engine::Ref<engine::UIImage> _image;
    corvane::ResourcesService* _resourcesService = nullptr;
    float _angleStep = 360.0f;
    corvane::ResourceData _data;
    static const bool Injected;
};

}  // namespace tripletile
