// A marker on the coin counter's plus badge; it has no behaviour of its own.
#pragma once

#include "engine/scene/Component.h"

namespace corvane {

class Gold_Coin_Plus : public engine::Component {};

}  // namespace corvane
