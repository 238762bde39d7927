// See SimulatedAdsDriver.h.
#include "engine/ads/sim/SimulatedAdsDriver.h"

#include "engine/ads/sim/SimulatedAdsCore.h"
#include "engine/time/Time.h"

namespace engine {

// Runs the ads core from the frame loop: due answers go out before the open ad's countdown moves.
// A core already gone is skipped.
void SimulatedAdsDriver::Update() {
    if (auto core = _core.lock()) {
        core->Pump();
        core->Tick(Time::UnscaledDeltaTime());
    }
}

void SimulatedAdsDriver::LateUpdate() {
    if (auto core = _core.lock()) core->Layout();
}

}  // namespace engine
