// Installs the platform's picture codec for the save helper's picture files.
// Depends on: framework/services/save, engine/backends (SDL2_image).
#pragma once

namespace app {

void InstallSaveCodecs();

}  // namespace app
