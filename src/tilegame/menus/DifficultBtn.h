// One button of the difficulty menu: tinted by its place, titled by its difficulty in the player's
// language, it hands its difficulty to the menu when clicked.
#pragma once

#include <functional>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/config/DifficultConfig.h"

namespace engine {
class UIImage;
}  // namespace engine
namespace corvane {
class TextLocalization;
}  // namespace corvane

namespace tripletile {

class DifficultBtn : public engine::Component {
public:
    using Callback = std::function<void(const corvane::DifficultConfig&)>;

    void Configure(engine::UIImage* bgImage, corvane::TextLocalization* titleText);
    void Init(const corvane::DifficultConfig& config, engine::Color bgColor,
              Callback clickCallback);
    void Start() override;
    void OnClick();
    const corvane::DifficultConfig& Config() const { return _config; }

private:
    engine::Ref<engine::UIImage> _bgImage;
    engine::Ref<corvane::TextLocalization> _titleText;
    Callback _clickCallback;
    corvane::DifficultConfig _config;
};

}  // namespace tripletile
