// See FrameStatsProbe.h.
#include "app/dev/FrameStatsProbe.h"

#include "engine/animation/Animator.h"
#include "engine/loop/FrameStats.h"
#include "framework/menus/MenusService.h"
#include "tilegame/menus/MainMenu.h"
#include "tilegame/views/TripleTileGameView.h"

namespace app {

// Labels the running frame statistics after what is on screen. A game view takes precedence over
// the menu, and with neither showing the last label stays. The menu mark is set once, when the
// menu is active and its animator is missing or disabled.
void FrameStatsProbe::LateUpdate() {
    if (!_stats) return;
    if (auto* view = _view.Get()) {
        _stats->SetLabel(view->IsInitComplete() ? "game" : "loading");
        return;
    }
    auto* menu = corvane::MenusService::GetInstance<tripletile::MainMenu>();
    if (!menu || !menu->IsShow() || !menu->gameObject()->ActiveInHierarchy()) return;
    _stats->SetLabel("menu");
    // Taps count once the menu's entrance has played.
    auto* animator = menu->GetComponent<engine::Animator>();
    if (!_menuMarked && !(animator && animator->Enabled())) {
        _menuMarked = true;
        _stats->Mark("menu_ready");
    }
}

}  // namespace app
