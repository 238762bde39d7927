// The tray's frame turns red while one slot is left, so the next wrong tap is not a surprise;
// it goes back when a triple clears room (or an undo or a continue does).
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class UIImage;
}
namespace tripletile {
class CollectedView;
}

namespace app {

class TrayWarning : public engine::Component {
public:
    void Configure(engine::UIImage* frame, tripletile::CollectedView* tray, int slots);
    void LateUpdate() override;
    bool Warning() const { return _warning; }

private:
    engine::Ref<engine::UIImage> _frame;
    engine::Ref<tripletile::CollectedView> _tray;
    int _slots = 0;
    bool _warning = false;
};

}  // namespace app
