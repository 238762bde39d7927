// Marks the object the collection screen's world buttons point at; the buttons carry the behaviour.
#pragma once

#include "engine/scene/Component.h"

namespace corvane {

class ImageManager : public engine::Component {};

}  // namespace corvane
