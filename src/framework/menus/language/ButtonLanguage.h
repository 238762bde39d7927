// The settings button that opens the language menu.
#pragma once

#include "engine/scene/Component.h"

namespace corvane {

class ButtonLanguage : public engine::Component {
public:
    void Start() override;
    static void OnClick();
};

}  // namespace corvane
