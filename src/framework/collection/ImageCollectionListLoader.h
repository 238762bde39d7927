// The picture gallery: every unlocked picture, highest numbers first, in a scrolling grid; a
// tap enlarges one (and gives the ads service a chance at an interstitial). The random box
// unlocks a random locked picture for 1500 coins: it draws and marks first and charges only
// when a picture was unlocked, so with none left it says so and takes nothing.
// One live gallery at a time; it lives in the collection screen that holds it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/collection/CSVLoader.h"

namespace engine {
class RectTransform;
class ScrollList;
class Text;
}  // namespace engine

namespace corvane {

class AdsService;
class ResourcesService;

class ImageCollectionListLoader : public engine::Component {
public:
    static constexpr int RandomBoxPrice = 1500;
    static constexpr float DrawnPopupSeconds = 1.5f;
    static constexpr int Columns = 3;
    static constexpr const char* ContentPath = "Size/ImageSelection/Viewport/Content";
    static constexpr const char* ExpansionName = "PopupButtonExpansion(Clone)";
    static constexpr const char* DrawnName = "RewardResourceMenu_Image(Clone)";
    static constexpr const char* OfferName = "Popup-ImageRandom(Clone)";
    static constexpr const char* MenusCanvasName = "CanvasMenus";
    static constexpr const char* CoinShopName = "Credits-Coins";
    // Localization keys of the notices.
    static constexpr const char* AllCollectedKey = "strAllCollected";
    static constexpr const char* NotEnoughCoinsKey = "strNotEnoughCoins";

    static ImageCollectionListLoader* Instance();
    static const bool Injected;

    // Design: the entry template ("Center_image/Image", "Center_image/Button_Expansion"), the
    // grid's scroll list (its content is emptied on every rebuild), the enlarged-picture popup
    // ("Image", "Button-Close (1)") and the drawn-picture popup
    // ("Popup/Reward_Image/Center_image/Image").
    void Configure(engine::Prefab imageSelection, engine::ScrollList* list,
                   engine::Prefab popupButtonExpansion, engine::Prefab randomBoxImage);
    // Optional: a line that tells why the box did nothing, and one shown while the gallery is
    // empty.
    void SetNotice(engine::Text* notice);
    void SetEmptyNote(engine::GameObject* note);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void LoadClearedImages();
    void gold_check();
    // Draws one locked picture, marks it unlocked, rebuilds the gallery and shows it; returns
    // its number, or nullopt when none is left or the marking did not stick.
    std::optional<int> random_box();
    void OpenExpansion(int picture);

    int ShownCount() const { return _shown; }
    // Entries that hold their picture right now.
    int LoadedCount() const;

private:
    void SetupServices();
    void ShowNotice(const std::string& key);
    engine::GameObject* MenusCanvas() const;
    // Keeps pictures only in the entries on screen or near it: puts them in a few per frame
    // (top rows first, so a long gallery opens at once) and takes them out of entries scrolled
    // far away, so its memory follows the screen, not the size of the collection.
    void UpdateEntries();
    void Relayout();

    engine::Prefab Image_Selection;
    engine::Ref<engine::RectTransform> ContentTransform;
    engine::Ref<engine::ScrollList> _list;
    engine::Prefab PopupButtonExpansionPrefab;
    engine::Prefab random_box_img_Prefab;
    std::unique_ptr<CSVLoader> csvLoader;
    engine::Ref<ResourcesService> resourcesService;
    AdsService* _adsService = nullptr;
    bool _tryShowIntersitial = true;
    engine::Ref<engine::Text> _notice;
    engine::Ref<engine::GameObject> _emptyNote;
    int _shown = 0;
    struct Entry {
        engine::Ref<engine::GameObject> object;
        int picture = 0;
        bool loaded = false;
    };
    std::vector<Entry> _entries;
    engine::Vector2 _lastContentPosition{1e9f, 1e9f};
    bool _entriesSettled = false;
};

}  // namespace corvane
