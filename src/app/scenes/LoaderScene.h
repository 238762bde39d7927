// The scene "Loader": the scene loader and its full-screen cover.
// Depends on: framework/app/scenes, engine/scene.
#pragma once

#include "engine/scene/Scene.h"

namespace app {

struct LoaderScene {
    static void Build(engine::Scene& scene);
};

}  // namespace app
