// The coin shop panel: a rewarded video for 100 coins and a close button. It floats over the
// menu that opened it; when no video is ready the message panel says so.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "framework/menus/BaseMenu.h"

namespace corvane {

class GoldShopMenu : public BaseMenu {
public:
    // Design.
    void Configure(engine::Button* watchButton, engine::Button* closeButton);

    void OnClickWatch();
    void Start() override;
    // Rings the panel's sound (a PrefabSound on the same object), if it has one.
    void ShowStart() override;

private:
    engine::Ref<engine::Button> _watchButton;
    engine::Ref<engine::Button> _closeButton;
};

}  // namespace corvane
