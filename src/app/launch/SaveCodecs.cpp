#include "app/launch/SaveCodecs.h"

#include "engine/backends/sdl/image/SdlImageCodec.h"
#include "framework/services/save/SaveHelper.h"

namespace app {

void InstallSaveCodecs() {
    // The desktop codec writes PNG only; a JPEG request is logged and dropped.
    corvane::SaveHelper::SetPictureCodec(
        {[](const engine::Image& image) { return engine::sdl::SdlImageCodec::EncodePng(image); },
         nullptr,
         [](std::string_view bytes) {
             return engine::sdl::SdlImageCodec::Decode(bytes, "saved picture");
         }});
}

}  // namespace app
