// The scene "Loader": the scene loader and its full-screen cover.
#pragma once

#include "engine/scene/Scene.h"

namespace app {

struct LoaderScene {
    static void Build(engine::Scene& scene);
};

}  // namespace app
