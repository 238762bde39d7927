// The start scene: the service objects (kept across scene changes), the logo and the Preloader
// that starts the services in order and then asks for the menu scene through "Loader".
#pragma once

#include "engine/scene/Scene.h"

namespace app {

struct StartScene {
    // Seconds the placeholder logo shows.
    static constexpr float LogoSeconds = 1.0f;

    static void Build(engine::Scene& scene);
    // Developer option: the services' object also carries a SaveStress.
    static void SetStressSaves(bool enabled);
    // Developer option for measuring the start: the logo ends on the frame after it shows.
    static void SetSkipLogo(bool enabled);
};

}  // namespace app
