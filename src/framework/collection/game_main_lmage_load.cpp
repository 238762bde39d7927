// See game_main_lmage_load.h.
#include "framework/collection/game_main_lmage_load.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIImage.h"
#include "framework/collection/GameCsvSave.h"
#include "framework/services/resources/ResourcesService.h"

namespace corvane {

// Looks the service up once and keeps the reference for later button presses. The picture is
// attempted even when the lookup fails; game_main_image then logs its own error and returns.
void game_main_lmage_load::Start() {
    resourcesService = engine::GameObject::FindObjectOfType<ResourcesService>();
    if (!resourcesService) engine::Log::Error("ResourcesService not found in the scene!");
    game_main_image();
}

// Every check comes before SetSprite, so a failure at any point leaves the picture that was
// already showing.
void game_main_lmage_load::game_main_image() {
    engine::GameObject* target = Game_Center_image.Get();
    if (!target) {
        engine::Log::Error("Game_Center_image is not assigned!");
        return;
    }
    if (!resourcesService) {
        engine::Log::Error("ResourcesService is not initialized!");
        return;
    }
    int level = static_cast<int>(resourcesService->GetCurrentLevel());
    // The save maps a level to its picture number. Without a save the level number itself is used,
    // so level 7 looks for picture 7.
    int picture = GameCsvSave::Instance() ? GameCsvSave::Instance()->PictureForLevel(level) : level;
    std::string path = GameCsvSave::SpritePath(picture);
    auto sprite = engine::Resources::Load<engine::Sprite>(path);
    if (!sprite) {
        engine::Log::Error("Failed to load image for current level " + std::to_string(level) +
                           ". Path: " + path);
        return;
    }
    // The child count is tested first because the target may be empty; no child and a child
    // without an image both end in the same error below.
    engine::GameObject* child = target->ChildCount() > 0 ? target->Child(0) : nullptr;
    auto* image = child ? child->GetComponent<engine::UIImage>() : nullptr;
    if (!image) {
        engine::Log::Error("Image component not found in Game_Center_image's child!");
        return;
    }
    image->SetSprite(sprite);
    engine::Log::Info("Set main image for current level " + std::to_string(level));
}

}  // namespace corvane
