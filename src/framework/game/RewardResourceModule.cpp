// Counts what a level earns of one player resource.
#include "framework/game/RewardResourceModule.h"

namespace corvane {

void RewardResourceModule::IncResource(int value, const void* fromTransform) {
    _value += value;
    if (_resourcesService) _resourcesService->ChangeResource(_id, value, fromTransform);
}

}  // namespace corvane
