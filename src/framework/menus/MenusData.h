// The design data of a scene's menus: the menu shown when the manager starts, the main menus
// and the link menus (shared overlay panels), each list searched first to last.
#pragma once

#include <vector>

#include "framework/menus/MenuTemplate.h"

namespace corvane {

class MenusData {
public:
    MenuTemplatePtr _startMenu;
    std::vector<MenuTemplatePtr> _menusPrefabs;
    std::vector<MenuTemplatePtr> _linkMenusPrefabs;

    const MenuTemplatePtr& StartMenu() const { return _startMenu; }
    const std::vector<MenuTemplatePtr>& MenusPrefabs() const { return _menusPrefabs; }
    const std::vector<MenuTemplatePtr>& LinkMenusPrefabs() const { return _linkMenusPrefabs; }
};

}  // namespace corvane
