// The coin counter panel's menu identity: no behaviour of its own.
#pragma once

#include "framework/menus/BaseMenu.h"

namespace tripletile {

class CoinsMenu : public corvane::BaseMenu {};

}  // namespace tripletile
