// The installed picture composer.
#include "engine/render/IPictureComposer.h"

namespace engine {

namespace {
IPictureComposer* current = nullptr;
}

IPictureComposer* IPictureComposer::Current() {
    return current;
}

void IPictureComposer::SetCurrent(IPictureComposer* composer) {
    current = composer;
}

}  // namespace engine
