// Installs the platform's picture codec for the save helper's picture files.
#pragma once

namespace app {

void InstallSaveCodecs();

}  // namespace app
