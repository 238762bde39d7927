// See TrayWarning.h.
#include "app/scenes/TrayWarning.h"

#include "app/design/Theme.h"
#include "engine/ui/UIImage.h"
#include "tilegame/views/CollectedView.h"

namespace app {

void TrayWarning::Configure(engine::UIImage* frame, tripletile::CollectedView* tray, int slots) {
    _frame = frame;
    _tray = tray;
    _slots = slots;
}

void TrayWarning::LateUpdate() {
    auto* frame = _frame.Get();
    auto* tray = _tray.Get();
    // With a single slot an empty tray would already count as "one left", so such trays never
    // warn.
    if (!frame || !tray || _slots < 2) return;
    // With 7 slots this holds at exactly 6 cells, not at 5 and not at 7.
    bool warning = int(tray->Cells().size()) == _slots - 1;
    // The colour is written only on a change, so the frame has to start out in the normal tray
    // colour.
    if (warning == _warning) return;
    _warning = warning;
    frame->SetColor(warning ? theme::TrayWarning : theme::Tray);
}

}  // namespace app
