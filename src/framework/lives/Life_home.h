// The button that takes one life straight from the store: leaving a level early costs a life.
#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"

namespace corvane {

class Life_home : public engine::Component {
public:
    // Wires the button on the same object, when there is one.
    void Start() override;
    void Life_home_go();

    // Raised when a life was taken for leaving: the level left must not be resumed.
    static engine::Event<>& OnLifeTaken();
};

}  // namespace corvane
