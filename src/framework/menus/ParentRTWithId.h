// A slot in a menu: on its first frame it takes the first active RTWithId panel with its id,
// keeps the panel where it is on screen, then in 0.5 s scales it to fit the slot and moves it
// to the slot's centre.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace corvane {

class ParentRTWithId : public engine::Component {
public:
    std::string _id;

    void Start() override;
};

}  // namespace corvane
