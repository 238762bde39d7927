// Developer option --stress-saves: once the services run, saves the player record, the level
// progress, the picture record and the preferences on every frame (the record, the progress
// and the preferences holding the same count), and reports on stderr when a round of saves
// begins and when it has finished, for scripts/crash-test.sh.
#pragma once

#include "engine/scene/Component.h"

namespace app {

class SaveStress : public engine::Component {
public:
    static constexpr const char* CountKey = "StressCount";
    void Update() override;
};

}  // namespace app
