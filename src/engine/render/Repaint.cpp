// The repaint flag. Starts raised so the first frame is always drawn.
#include "engine/render/Repaint.h"

namespace engine {

namespace {
bool requested = true;
}

void Repaint::Request() {
    requested = true;
}
bool Repaint::IsRequested() {
    return requested;
}
bool Repaint::Consume() {
    bool was = requested;
    requested = false;
    return was;
}

}  // namespace engine
