// The persistent keeper of the picture collection: marks a won level's picture in the record and
// puts the current level's picture into the menus' image slots. Level N shows picture N; a level
// past the shipped pictures (the level order wraps) shows the picture of the level it repeats.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/collection/CSVLoader.h"
#include "framework/game/GameStateType.h"

namespace engine {
class UIImage;
}

namespace corvane {

class ResourcesService;

class GameCsvSave : public engine::Component {
public:
    static constexpr const char* CenterImagePath =
        "MainMenu2(Clone)/SafeArea/Center_image/Image/Image_center";
    static constexpr const char* CenterImageName = "Image_center";
    static constexpr const char* ExpansionImagePath = "2_Popup_Button_Expansion(Clone)/Image";

    static GameCsvSave* Instance();

    void Awake() override;
    void OnDestroy() override;

    void SaveIfWin(GameStateType gameState);
    void SaveCurrentLevel();
    // Marks the picture of the level that was won (not of the level the counter moves on to).
    void MarkLevelWon(int levelNumber);
    void LoadAndSetLevelImage();
    void LoadAndSetLevelImage_2();
    // The menu's slot with the frosted teaser of the current level's picture (still locked).
    void LoadAndSetVeiledLevelImage();
    // The current level's picture (or its teaser) straight into a given image.
    void SetLevelImageOn(engine::UIImage* image, bool veiled);
    void all_clear_zero();

    // The picture a level shows and unlocks.
    int PictureForLevel(int levelNumber) const;
    int ShippedPictures() const { return _shippedPictures; }
    int CurrentLevel() const;
    // Whether the record has this picture unlocked.
    bool IsCleared(int picture);
    // "image_list/N": full size; the gallery's grid shows "/small", a locked teaser "/veiled".
    static std::string SpritePath(int picture);
    static std::string SmallSpritePath(int picture) { return SpritePath(picture) + "/small"; }
    static std::string VeiledSpritePath(int picture) { return SpritePath(picture) + "/veiled"; }

    // The picture record, opened (and on a first start copied from the assets, with an fsync) on
    // first use rather than at start: the first frame does not wait for the disk.
    CSVLoader* Loader();

private:
    void SetLevelImage(const char* path, const char* fallbackName, bool veiled,
                       engine::UIImage* given = nullptr);

    engine::Ref<ResourcesService> resourcesService;
    std::unique_ptr<CSVLoader> csvLoader;
    int _shippedPictures = 0;
};

}  // namespace corvane
