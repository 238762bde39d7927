// Shows its object only on the platforms listed (debug helpers, store-specific buttons).
#pragma once

#include <optional>
#include <vector>

#include "engine/app/Application.h"
#include "engine/scene/Component.h"

namespace corvane {

class PlatformOnlyObject : public engine::Component {
public:
    void SetSupportedPlatforms(std::vector<engine::RuntimePlatform> platforms) {
        _supportedPlatforms = std::move(platforms);
    }
    void Start() override;

private:
    // None set: hidden everywhere.
    std::optional<std::vector<engine::RuntimePlatform>> _supportedPlatforms;
};

}  // namespace corvane
