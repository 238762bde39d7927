// The back key (Android back, Escape on the desktop) and the exit confirmation. The key's one
// rule lives here: an open popup closes first, then a shown menu marked BackClosesMenu; with
// neither, a scene that has its own menu for the key (the game scene's in-game menu) opens
// it, and the scenes holding the exit popup open that (one at a time). Confirming quits the
// application, which saves as on any quit.
#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace corvane {

class EndGame : public engine::Component {
public:
    enum class BackResult { None, ClosedPopup, ClosedMenu, SceneMenu, ExitPopup };

    // Design: the exit popup's template (it carries an engine::Popup).
    void SetPopupEndPrefab(engine::Prefab prefab) { _popupEndPrefab = std::move(prefab); }
    // The scene's own answer when nothing is open to close (the in-game menu). Set, it takes
    // the place of the exit popup.
    void SetSceneBackAction(std::function<void()> action) { _sceneBackAction = std::move(action); }

    void Update() override;
    // What the back key does; also run by a back button on screen.
    BackResult HandleBackButton();
    // The exit popup's confirm button.
    void QuitGame();
    void ShowExitPopup();
    engine::GameObject* CurrentPopup() const { return _currentPopup.Get(); }

private:
    engine::Prefab _popupEndPrefab;
    std::function<void()> _sceneBackAction;
    engine::Ref<engine::GameObject> _currentPopup;
};

}  // namespace corvane
