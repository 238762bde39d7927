// The settings button that opens the tutorial with the game configuration's TutorialConfig.
#pragma once

#include "engine/scene/Component.h"

namespace corvane {

class AppService;

class ButtonTutorial : public engine::Component {
public:
    void Start() override;
    void OnClick();

private:
    AppService* _appService = nullptr;
    static const bool Injected;
};

}  // namespace corvane
