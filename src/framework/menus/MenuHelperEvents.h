// Menu navigation for buttons and animation events: ShowMenu with at most one named value
// (a text, else an asset), HideMenu.
#pragma once

#include <any>
#include <string>

#include "engine/scene/Component.h"
#include "framework/menus/MenuTemplate.h"

namespace corvane {

class MenuHelperEvents : public engine::Component {
public:
    MenuTemplatePtr _menu;
    std::string _textKey;
    std::string _textValue;
    // A configuration asset; empty when none is set.
    std::any _soValue;

    void ShowMenu();
    void HideMenu();
};

}  // namespace corvane
