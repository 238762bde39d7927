// A list of coin labels kept together in a scene; it has no behaviour of its own.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace corvane {

class GoldLabelManager : public engine::Component {
public:
    std::vector<engine::Ref<engine::Text>> goldTextComponents;
};

}  // namespace corvane
