// A button that opens a menu: by template, or by the class name when no template is set.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/menus/MenuTemplate.h"

namespace corvane {

class ButtonOpenMenu : public engine::Component {
public:
    MenuTemplatePtr _menu;
    std::string _menuStr;

    void Start() override;
    void OnClick();
};

}  // namespace corvane
