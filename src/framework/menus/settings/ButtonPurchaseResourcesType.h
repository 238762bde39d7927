// How a reward button pays: after a rewarded video, or for nothing.
#pragma once

namespace corvane {

enum class ButtonPurchaseResourcesType { Reward = 1, Free = 2 };

}  // namespace corvane
