// The reward panel and the message panel every scene with menus offers: their templates (both
// float above the menu that opened them, so nothing is left behind an empty screen) and the
// message's show animation, which holds the text for its whole length.
#pragma once

#include <memory>

#include "engine/animation/AnimatorController.h"
#include "framework/menus/MenuTemplate.h"

namespace app {

struct SharedPanels {
    // How long a message stays readable (its "show" state) and the end of its fade.
    static constexpr float MessageSeconds = 1.6f;

    static corvane::MenuTemplatePtr RewardPanel();
    static corvane::MenuTemplatePtr MessagePanel();
    static std::shared_ptr<const engine::AnimatorController> MessageAnimator();
};

}  // namespace app
