// See image_main_center.h.
#include "framework/collection/image_main_center.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIImage.h"
#include "framework/collection/GameCsvSave.h"

namespace corvane {

// The image stays transparent until Start finds a sprite in it, so this has to be called before
// Start.
void image_main_center::SetPicture(engine::UIImage* picture) {
    _picture = picture;
    if (picture) picture->SetColor(engine::Color::Clear());
}

void image_main_center::Start() {
    GameCsvSave* save = GameCsvSave::Instance();
    if (!save) {
        engine::Log::Error("image_main_center: GameCsvSave is not found");
        return;
    }
    bool unlocked = save->IsCleared(save->PictureForLevel(save->CurrentLevel()));
    auto* picture = _picture.Get();
    // With a slot of its own the component fills that one, veiled while locked. Without one, the
    // save component places the picture, using separate calls for the clear and the veiled form.
    if (picture) {
        save->SetLevelImageOn(picture, !unlocked);
    } else if (unlocked) {
        save->LoadAndSetLevelImage();
    } else {
        save->LoadAndSetVeiledLevelImage();
    }
    // Checks for an actual sprite, since loading may have left the slot empty; only then does the
    // colour go from clear to white.
    bool shown = picture && picture->GetSprite();
    if (picture && shown) picture->SetColor(engine::Color::White());
    // A locked picture whose sprite is missing gets no veil, so the lock does not hang over an
    // empty slot. With no slot assigned, the lock state alone decides.
    if (auto* veil = _veil.Get()) veil->SetActive(!unlocked && (shown || !picture));
}

}  // namespace corvane
