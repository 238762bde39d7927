// A menu template: the class the menu is an instance of (its identity) and the prefab that
// builds it. The prefab must add that class's component to the object it fills.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/scene/GameObject.h"
#include "framework/menus/MenuClassName.h"

namespace corvane {

struct MenuTemplate {
    std::string className;
    engine::Prefab prefab;

    template <typename T>
    static std::shared_ptr<const MenuTemplate> Of(engine::Prefab prefab) {
        return std::make_shared<const MenuTemplate>(
            MenuTemplate{MenuClassName<T>(), std::move(prefab)});
    }
};

using MenuTemplatePtr = std::shared_ptr<const MenuTemplate>;

}  // namespace corvane
