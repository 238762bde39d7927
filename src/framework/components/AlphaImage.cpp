// See AlphaImage.h.
#include "framework/components/AlphaImage.h"

#include "engine/ui/Graphic.h"

namespace corvane {

void AlphaImage::Start() {
    // An object without a graphic is left alone; if SetAlpha was not called, the alpha is 1.
    if (auto* graphic = GetComponent<engine::Graphic>()) graphic->SetAlpha(_alpha);
}

}  // namespace corvane
