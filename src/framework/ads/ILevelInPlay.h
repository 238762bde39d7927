// What the ads service asks of a scene before an interstitial: is a level being played? The
// game view answers it, so the ads know nothing of the game and the game view may use the ads.
#pragma once

namespace corvane {

class ILevelInPlay {
public:
    virtual ~ILevelInPlay() = default;
    virtual bool IsLevelInPlay() const = 0;
};

}  // namespace corvane
