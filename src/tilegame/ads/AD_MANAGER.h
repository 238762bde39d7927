// Asks the AdMob wrapper to show its banner once, on its first frame, and keeps the wrapper's
// object alive across scene loads, so the ads service's wrapper outlives the start scene.
#pragma once

#include "engine/scene/Component.h"

namespace tripletile {

class AD_MANAGER : public engine::Component {
public:
    void Start() override;
};

}  // namespace tripletile
