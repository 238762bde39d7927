// Easing curves for tweens: each maps progress t in [0, 1] to eased progress, 0 -> 0 and 1 -> 1.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    OutElastic,
};

// The ease a tween gets when none is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

float Evaluate(Ease ease, float t);
// Design data names eases by their enumerator name ("InCubic").
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
