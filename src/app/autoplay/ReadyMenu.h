// What the bot waits for before pressing on a menu, as a player would.
#pragma once

#include "engine/animation/Animator.h"
#include "framework/menus/MenusService.h"

namespace app {

// The menu of type T when it is shown and done animating; null otherwise.
template <typename T>
T* ReadyMenu() {
    T* menu = corvane::MenusService::GetInstance<T>();
    if (!menu || !menu->IsShow() || !menu->gameObject()->ActiveInHierarchy()) return nullptr;
    if (auto* animator = menu->template GetComponent<engine::Animator>();
        animator && animator->Enabled())
        return nullptr;
    return menu;
}

}  // namespace app
