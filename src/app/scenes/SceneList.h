// The game's build list and the scenes the app registers. Index 0 is the start scene,
// 1 "Loader", 2 the menu scene, 3 the game scene.
#pragma once

namespace app {

struct SceneNames {
    static constexpr const char* Start = "Start";
    static constexpr const char* Loader = "Loader";
    static constexpr const char* Menu = "Menu";
    static constexpr const char* Game = "Game";
};

// Sets the build list and registers every scene builder.
void RegisterScenes();

}  // namespace app
