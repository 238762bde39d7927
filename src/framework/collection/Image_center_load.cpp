// See Image_center_load.h.
#include "framework/collection/Image_center_load.h"

#include "framework/collection/GameCsvSave.h"

namespace corvane {

// Without a GameCsvSave instance nothing is loaded and the popup stays as it was.
void Image_center_load::Start() {
    if (auto* save = GameCsvSave::Instance()) save->LoadAndSetLevelImage_2();
}

}  // namespace corvane
