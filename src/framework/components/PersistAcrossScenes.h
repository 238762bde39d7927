// Keeps its object (the root of its tree) alive across scene changes: the service objects.
#pragma once

#include "engine/scene/Component.h"

namespace corvane {

class PersistAcrossScenes : public engine::Component {
public:
    void Awake() override;
};

}  // namespace corvane
