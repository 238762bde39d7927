// What a level needs of the player resources: credit an amount at once, with the scene element
// an earned icon flies from. The player resources service implements it.
#pragma once

#include <string>

namespace corvane {

class IResourceChanger {
public:
    virtual ~IResourceChanger() = default;
    // fromTransform is opaque here: the scene element of the earned icon, or null.
    virtual void ChangeResource(const std::string& id, double value, const void* fromTransform) = 0;
};

}  // namespace corvane
