// The prize wheel's menu of the menu scene (the wheel, its pointer and the spin button), opened
// from the wheel entry of the main menu.
#pragma once

#include "framework/menus/MenuTemplate.h"

namespace app::menu {

corvane::MenuTemplatePtr WheelMenu();

}  // namespace app::menu
