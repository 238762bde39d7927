// See GameCsvSave.h.
#include "framework/collection/GameCsvSave.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIImage.h"
#include "framework/services/SingleInstance.h"
#include "framework/services/resources/ResourcesService.h"

namespace corvane {

// Turns level numbers into picture numbers, then marks those pictures in the CSV record or loads
// their sprites into UI images. Both paths go from CurrentLevel through PictureForLevel, which
// depends on the highest picture number that Awake reads from the resource. The record is reached
// through Loader, which creates its CSVLoader on the first call.
GameCsvSave* GameCsvSave::Instance() {
    return SingleInstance<GameCsvSave>::Get();
}

void GameCsvSave::Awake() {
    if (!SingleInstance<GameCsvSave>::Claim(this, gameObject())) return;
    engine::GameObject::DontDestroyOnLoad(gameObject()->Root());
    resourcesService = engine::GameObject::FindObjectOfType<ResourcesService>();
    if (!resourcesService) engine::Log::Error("ResourcesService is not found in the scene.");
    // The resource lists every shipped picture: past the last one the level order wraps.
    if (auto text = engine::Resources::LoadText(CSVLoader::CSV_FILE_NAME)) {
        for (const LevelInfo& row : CSVLoader::Parse(*text).rows) {
            // The highest number counts, not the number of rows: rows 1, 2 and 5 give 5.
            _shippedPictures = std::max(_shippedPictures, static_cast<int>(row.Image));
        }
    }
}

void GameCsvSave::OnDestroy() {
    SingleInstance<GameCsvSave>::Release(this);
}

// Falls back to the service's own instance when the reference found in Awake is empty, and to
// level 1 when there is no service at all.
int GameCsvSave::CurrentLevel() const {
    ResourcesService* resources = resourcesService.Get();
    if (!resources) resources = ResourcesService::Instance();
    // Levels count from 1; a counter not yet set reads as the first level.
    return resources ? std::max(1, static_cast<int>(resources->GetCurrentLevel())) : 1;
}

// Wraps in the range 1 to _shippedPictures. With 100 pictures, level 100 stays 100, level 101
// gives 100 % 100 + 1 = 1 and level 250 gives 249 % 100 + 1 = 50. Subtracting 1 first keeps level
// 200 at 100 instead of 0. While the count is 0 the number passes through unchanged, which also
// avoids a division by zero.
int GameCsvSave::PictureForLevel(int levelNumber) const {
    if (_shippedPictures <= 0 || levelNumber <= _shippedPictures) return levelNumber;
    return (levelNumber - 1) % _shippedPictures + 1;
}

std::string GameCsvSave::SpritePath(int picture) {
    return "image_list/" + std::to_string(picture);
}

CSVLoader* GameCsvSave::Loader() {
    if (!csvLoader) csvLoader = std::make_unique<CSVLoader>();
    return csvLoader.get();
}

// Loads the record on each call. The first row with this number decides, and a picture without a
// row counts as locked.
bool GameCsvSave::IsCleared(int picture) {
    for (const LevelInfo& row : Loader()->LoadCSV()) {
        if (row.Image == picture) return row.Clear == 1;
    }
    return false;
}

void GameCsvSave::SaveIfWin(GameStateType gameState) {
    engine::Log::Info("SaveIfWin called");
    if (gameState != GameStateType::Win) return;
    // The level is read at this moment, so the call has to come before the counter moves on; a
    // caller that already advanced it passes the won level to MarkLevelWon instead.
    MarkLevelWon(CurrentLevel());
}

void GameCsvSave::MarkLevelWon(int levelNumber) {
    Loader()->UpdateLevelClearStatus(PictureForLevel(levelNumber), true);
    engine::Log::Info("Level " + std::to_string(levelNumber) + " cleared and saved in CSV.");
}

// Unlike SaveIfWin, this marks the current level's picture without asking for a game state.
void GameCsvSave::SaveCurrentLevel() {
    engine::Log::Info("SaveCurrentLevel called");
    int level = CurrentLevel();
    Loader()->UpdateLevelClearStatus(PictureForLevel(level), true);
    engine::Log::Info("Current level " + std::to_string(level) + " saved in CSV.");
}

void GameCsvSave::all_clear_zero() {
    std::vector<LevelInfo> rows = Loader()->LoadCSV();
    for (LevelInfo& row : rows) row.Clear = 0;
    Loader()->SaveCSV(rows);
    engine::Log::Info("All levels' clear status has been reset to 0.");
}

void GameCsvSave::LoadAndSetLevelImage() {
    SetLevelImage(CenterImagePath, CenterImageName, false);
}

// Without a fallback name, a missing path ends in the error below rather than in a search by name.
void GameCsvSave::LoadAndSetLevelImage_2() {
    SetLevelImage(ExpansionImagePath, nullptr, false);
}

void GameCsvSave::LoadAndSetVeiledLevelImage() {
    SetLevelImage(CenterImagePath, CenterImageName, true);
}

void GameCsvSave::SetLevelImageOn(engine::UIImage* image, bool veiled) {
    // With an image given, SetLevelImage returns before any scene lookup, so the path and name go
    // unused.
    SetLevelImage(CenterImagePath, CenterImageName, veiled, image);
}

// Loads the sprite before looking for the slot, so a picture that can't be loaded leaves the
// slot's present sprite in place.
void GameCsvSave::SetLevelImage(const char* path, const char* fallbackName, bool veiled,
                                engine::UIImage* given) {
    try {
        int level = CurrentLevel();
        int picture = PictureForLevel(level);
        std::string spritePath = veiled ? VeiledSpritePath(picture) : SpritePath(picture);
        auto sprite = engine::Resources::Load<engine::Sprite>(spritePath);
        if (!sprite) {
            engine::Log::Error("Failed to load image for level " + std::to_string(level) +
                               ". Path: " + spritePath);
            return;
        }
        if (given) {
            given->SetSprite(sprite);
            engine::Log::Info("Successfully set image for level " + std::to_string(level));
            return;
        }
        engine::GameObject* target = engine::GameObject::Find(path);
        // Our menus are laid out under their own canvas: the slot is found by its name there.
        if (!target && fallbackName) target = engine::GameObject::Find(fallbackName);
        if (!target) {
            engine::Log::Error("Failed to find Image_center object");
            return;
        }
        auto* image = target->GetComponent<engine::UIImage>();
        if (!image) {
            engine::Log::Error("Failed to get Image component from Image_center object");
            return;
        }
        image->SetSprite(sprite);
        engine::Log::Info("Successfully set image for level " + std::to_string(level));
    } catch (const std::exception& e) {
        // A standard exception ends here as a log line, so the menu code that asked for the
        // picture carries on.
        engine::Log::Error(std::string("Error in LoadAndSetLevelImage: ") + e.what() + "\n");
    }
}

}  // namespace corvane
