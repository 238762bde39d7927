// See PlatformOnlyObject.h.
#include "framework/components/PlatformOnlyObject.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace corvane {

void PlatformOnlyObject::Start() {
    // A list that was never set and an empty list both give false. The optional is tested first
    // because it must not be dereferenced while unset.
    const bool shown = _supportedPlatforms &&
                       std::find(_supportedPlatforms->begin(), _supportedPlatforms->end(),
                                 engine::Application::Platform()) != _supportedPlatforms->end();
    gameObject()->SetActive(shown);
}

}  // namespace corvane
