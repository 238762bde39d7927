// The back key in the game scene: it closes what is open (popups, panels marked
// BackClosesMenu), waits while the level's end panel asks for a choice, and otherwise opens
// the in-game menu through the hook that menu fills (SetInGameMenu). Without one, the key
// only closes.
#pragma once

#include <functional>

namespace engine {
class RectTransform;
}

namespace app {

struct GameBackKey {
    // The in-game menu's opener; shown the next time the key finds nothing else to do.
    static void SetInGameMenu(std::function<void()> open);
    static void Add(engine::RectTransform* root);
};

}  // namespace app
