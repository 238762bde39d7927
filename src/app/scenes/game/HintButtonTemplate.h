// The look of one hint button: a rounded key with the hint's icon and name, and the badge in
// its corner (owned items, coin price or video).
#pragma once

#include "engine/scene/GameObject.h"

namespace app {

engine::Prefab HintButtonTemplate(engine::GameObject* popupParent);
// The popup shown when coins are short for a hint: a free-coins video or a way out.
engine::Prefab HintCoinPopup();

}  // namespace app
