// FrameStatsProbe: keeps the frame statistics' label in step with the screen ("start", "menu",
// "game") and marks the first frame the main menu takes taps ("menu_ready").
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/KeptFind.h"

namespace engine {
class FrameStats;
}

namespace tripletile {
class TripleTileGameView;
}

namespace app {

class FrameStatsProbe : public engine::Component {
public:
    void Configure(engine::FrameStats* stats) { _stats = stats; }
    void LateUpdate() override;

private:
    engine::FrameStats* _stats = nullptr;
    bool _menuMarked = false;
    // Kept, not looked up each frame: the walk would be measured with the frames.
    engine::KeptFind<tripletile::TripleTileGameView> _view;
};

}  // namespace app
