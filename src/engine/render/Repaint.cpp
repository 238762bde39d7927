// The repaint flag. Starts raised so the first frame is always drawn.
#include "engine/render/Repaint.h"

namespace engine {

namespace {
bool requested = true;
bool whole = false;
}  // namespace

void Repaint::Request() {
    requested = true;
}
bool Repaint::IsRequested() {
    return requested;
}
void Repaint::RequestWhole() {
    requested = true;
    whole = true;
}
bool Repaint::ConsumeWhole() {
    bool was = whole;
    whole = false;
    return was;
}
bool Repaint::Consume() {
    bool was = requested;
    requested = false;
    return was;
}

}  // namespace engine
