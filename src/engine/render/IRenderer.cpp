// The installed renderer.
// Depends on: engine/render (IRenderer).
#include "engine/render/IRenderer.h"

namespace engine {

namespace {
IRenderer* current = nullptr;
}

IRenderer* IRenderer::Current() {
    return current;
}
void IRenderer::SetCurrent(IRenderer* renderer) {
    current = renderer;
}

}  // namespace engine
