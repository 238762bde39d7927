// A button that leaves the menu it sits in: shows the next menu when one is known (which hides
// this one if that menu hides others), else hides its own menu.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/menus/BaseMenu.h"
#include "framework/menus/MenuTemplate.h"

namespace corvane {

class ButtonCloseMenu : public engine::Component {
public:
    MenuTemplatePtr _nextMenu;
    std::string _nextMenuStr;

    void Start() override;
    void OnClick();

private:
    engine::Ref<BaseMenu> _currentMenu;
};

}  // namespace corvane
