// Marks a panel that a ParentRTWithId with the same id takes into its slot.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace corvane {

class RTWithId : public engine::Component {
public:
    std::string _id;
    const std::string& Id() const { return _id; }
};

}  // namespace corvane
