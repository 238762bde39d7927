// The exit confirmation the back key opens in the menu scene: quit, stay, or rate the game on
// its store page.
#pragma once

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace app {

struct ExitPopup {
    static void Build(engine::GameObject& o);
    // The scene's back key with this popup, over everything else on `root`.
    static void Add(engine::RectTransform* root);
};

}  // namespace app
