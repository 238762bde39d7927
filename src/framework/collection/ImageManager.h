// A placeholder the collection's scenes refer to; it has no behaviour.
#pragma once

#include "engine/scene/Component.h"

namespace corvane {

class ImageManager : public engine::Component {};

}  // namespace corvane
