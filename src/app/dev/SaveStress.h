// Developer option --stress-saves: once the services run, saves both record files on every
// frame and reports each finished save on stderr, for scripts/crash-test.sh.
#pragma once

#include "engine/scene/Component.h"

namespace app {

class SaveStress : public engine::Component {
public:
    void Update() override;
};

}  // namespace app
