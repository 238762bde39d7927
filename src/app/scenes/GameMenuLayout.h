// The game scene's in-game menu: the pause button at the start of the top bar and the menu it
// opens (resume, settings, home). Home carries Life_home: leaving a level costs a life, and
// the card says so. The back key opens it during play and closes it again.
#pragma once

#include "framework/menus/MenuTemplate.h"

namespace engine {
class RectTransform;
}

namespace app {

struct GameMenuLayout {
    static corvane::MenuTemplatePtr Menu();
    // Puts the pause button at the start of `bar` (the end in Arabic) and lets the back key
    // open the menu during play.
    static void PlacePauseButton(engine::RectTransform* bar);
};

}  // namespace app
