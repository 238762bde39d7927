// The installed renderer.
#include "engine/render/IRenderer.h"

namespace engine {

namespace {
// Not owned: nothing here deletes it, so reset it before the installed renderer dies.
IRenderer* current = nullptr;
}

IRenderer* IRenderer::Current() {
    return current;
}
void IRenderer::SetCurrent(IRenderer* renderer) {
    current = renderer;
}

}  // namespace engine
