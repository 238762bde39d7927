// Opens the language menu on a first start: when the player has never chosen a language, one
// second after this component starts (and only if they still have not by then).
#pragma once

#include "engine/routine/Task.h"
#include "engine/scene/Component.h"

namespace corvane {

class LocalizationService;

class LocalizationChecker : public engine::Component {
public:
    static constexpr float DelaySeconds = 1.0f;

    void Start() override;

private:
    engine::Task CheckLater();

    LocalizationService* _localizationService = nullptr;
    static const bool Injected;
};

}  // namespace corvane
