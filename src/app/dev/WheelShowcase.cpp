// See WheelShowcase.h.
#include "app/dev/WheelShowcase.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/menus/MenusService.h"
#include "tilegame/spin/ButtonSpin.h"
#include "tilegame/spin/SpinMenu.h"

namespace app {

// Opens the spin menu and, for `spin`, presses its button in the same call. The menu is looked up
// only after Show, and if it is still absent an error is logged, yet the name counts as handled.
bool WheelShowcase::Show(const std::string& name) {
    if (!IsKnown(name)) return false;
    corvane::MenusService::Show<tripletile::SpinMenu>();
    auto* menu = corvane::MenusService::GetInstance<tripletile::SpinMenu>();
    if (!menu) {
        engine::Log::Error("Showcase: no prize wheel to open");
        return true;
    }
    if (name == "spin") {
        if (auto* button = menu->GetComponentInChildren<tripletile::ButtonSpin>(true))
            button->OnClick();
    }
    return true;
}

}  // namespace app
