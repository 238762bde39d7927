// The coin shop panel of the menu scene (a rewarded video for coins) and the shop itself, which
// lives across scenes; the plus on the coin pill opens the panel.
#pragma once

#include "framework/menus/MenuTemplate.h"

namespace app::menu {

corvane::MenuTemplatePtr CoinShopPanel();

}  // namespace app::menu
