// The game scene's view as the rules see it: told about the new game once, during its
// construction.
#pragma once

#include "framework/game/RewardResourceModule.h"

namespace tripletile {

class TripleTileGame;
struct TripleTileGameConfig;

class IGameView {
public:
    virtual ~IGameView() = default;
    virtual void Init(TripleTileGame& game, const TripleTileGameConfig& config,
                      corvane::RewardResourceModule& rewardResourceModule) = 0;
};

}  // namespace tripletile
