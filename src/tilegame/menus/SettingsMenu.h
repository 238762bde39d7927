// The settings screen's menu identity: its switches and buttons carry the behaviour.
#pragma once

#include "framework/menus/BaseMenu.h"

namespace tripletile {

class SettingsMenu : public corvane::BaseMenu {};

}  // namespace tripletile
