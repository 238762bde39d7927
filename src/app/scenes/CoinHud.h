// The coin counter of the top bars (icon and balance in a pill) and the layer coins fly over on
// their way to it. The game scene's counter waits for the coins in the air and counts up as
// each one lands; the menu's counter shows the balance at once (nothing flies there).
#pragma once

#include "app/design/Ui.h"
#include "engine/math/Vector2.h"

namespace engine {
class RectTransform;
}

namespace corvane {
class FlyResource;
class TextResourceValue;
}  // namespace corvane

namespace app {

struct CoinHud {
    engine::RectTransform* pill = nullptr;
    engine::RectTransform* icon = nullptr;
    corvane::TextResourceValue* counter = nullptr;

    // A pill of `size` at `position` under `parent`, anchored by `anchor`.
    static CoinHud Build(engine::RectTransform* parent, const ui::Anchor& anchor,
                         engine::Vector2 position, engine::Vector2 size);
    // A full-screen layer under `root` where coins fly from where they were earned to this
    // counter's icon; with `holdUntilLanded` the counter counts them in as they land.
    corvane::FlyResource* AddFlight(engine::RectTransform* root, bool holdUntilLanded) const;
};

}  // namespace app
