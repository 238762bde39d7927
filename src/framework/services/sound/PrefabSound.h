// A sound when its object is enabled (a panel that appears, an effect that is made), or on
// request with PlaySound(); always on the game group.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace corvane {

class SoundsAndVibroService;

class PrefabSound : public engine::Component {
public:
    void Configure(std::string soundId, bool playOnEnable = true);
    void PlaySound();

    void Awake() override;
    void OnEnable() override;

private:
    static const bool Injected;
    std::string _soundId;
    bool _playOnEnable = true;
    SoundsAndVibroService* _soundsAndVibroService = nullptr;
};

}  // namespace corvane
