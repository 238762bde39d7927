// The coin counter panel's menu identity: no behaviour of its own.
// Depends on: framework/menus/BaseMenu.
#pragma once

#include "framework/menus/BaseMenu.h"

namespace tripletile {

class CoinsMenu : public corvane::BaseMenu {};

}  // namespace tripletile
