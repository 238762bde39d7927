// The simulated ads platform's foothold in the frame loop: a component on the platform's own
// object, kept across scene loads, that delivers its answers and events and runs the open
// ad's countdown every frame, then lays out banners and the overlay late in the frame.
#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {

class SimulatedAdsCore;

class SimulatedAdsDriver : public Component {
public:
    void SetCore(std::weak_ptr<SimulatedAdsCore> core) { _core = std::move(core); }
    void Update() override;
    void LateUpdate() override;

private:
    std::weak_ptr<SimulatedAdsCore> _core;
};

}  // namespace engine
