// See ImageCollectionListLoader.h.
#include "framework/collection/ImageCollectionListLoader.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/log/Log.h"
#include "engine/popup/PopupOpener.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/ads/AdsService.h"
#include "framework/app/inject/InjectService.h"
#include "framework/collection/GameCsvSave.h"
#include "framework/extensions/ListExtensions.h"
#include "framework/extensions/ScrollListExtensions.h"
#include "framework/gold/GoldCoin.h"
#include "framework/gold/GoldShopMenu.h"
#include "framework/localization/LocalizationService.h"
#include "framework/localization/TextLocalization.h"
#include "framework/menus/MenuClassName.h"
#include "framework/menus/MenusService.h"
#include "framework/services/resources/ResourcesService.h"

namespace corvane {
namespace {

// Builds the grid of unlocked pictures from the CSV record, loads and drops their sprites as the
// list scrolls, and runs the paid random draw. Configure must supply the prefabs and the list
// before Start builds the grid. LoadClearedImages creates entries without sprites and records them
// in _entries; LateUpdate then fills them through UpdateEntries. gold_check calls random_box,
// which marks a picture in the record and rebuilds the grid, and takes the coins afterwards.
engine::Ref<ImageCollectionListLoader>& TheInstance() {
    static engine::Ref<ImageCollectionListLoader> instance;
    return instance;
}

// The drawn picture stays up for a moment; a free routine, so closing the gallery meanwhile
// still takes it down.
engine::Task RemoveDrawnLater() {
    co_await engine::WaitForSeconds(ImageCollectionListLoader::DrawnPopupSeconds);
    // Looked up by name after the wait, so a popup that is already gone is simply not found.
    if (auto* drawn = engine::GameObject::Find(ImageCollectionListLoader::DrawnName))
        engine::Object::Destroy(drawn);
}

// Gives null for a null root, a missing child or a missing component, so callers need just one
// test.
template <typename T>
T* ChildComponent(engine::GameObject* root, const char* path) {
    engine::GameObject* child = root ? root->FindChild(path) : nullptr;
    return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace

// As a static member this registers the _adsService field once for the class, ahead of the
// BindFields call in Start. OpenExpansion still handles the field being null.
const bool ImageCollectionListLoader::Injected =
    InjectField<ImageCollectionListLoader>().Field(&ImageCollectionListLoader::_adsService);

ImageCollectionListLoader* ImageCollectionListLoader::Instance() {
    return TheInstance().Get();
}

void ImageCollectionListLoader::Configure(engine::Prefab imageSelection, engine::ScrollList* list,
                                          engine::Prefab popupButtonExpansion,
                                          engine::Prefab randomBoxImage) {
    Image_Selection = std::move(imageSelection);
    _list = list;
    // A null list leaves the content null too, and LoadClearedImages then stops with an error
    // instead of building.
    ContentTransform = list ? list->Content() : nullptr;
    PopupButtonExpansionPrefab = std::move(popupButtonExpansion);
    random_box_img_Prefab = std::move(randomBoxImage);
}

void ImageCollectionListLoader::SetNotice(engine::Text* notice) {
    _notice = notice;
}

void ImageCollectionListLoader::SetEmptyNote(engine::GameObject* note) {
    _emptyNote = note;
}

// The first live gallery keeps the slot. A later one destroys its own object and returns before
// SetupServices, so it opens no record.
void ImageCollectionListLoader::Awake() {
    if (TheInstance().IsAlive() && TheInstance().Get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    TheInstance() = this;
    SetupServices();
}

// Called from Awake, and again by random_box if there is no loader by then.
void ImageCollectionListLoader::SetupServices() {
    csvLoader = std::make_unique<CSVLoader>();
    resourcesService = engine::GameObject::FindObjectOfType<ResourcesService>();
    if (!resourcesService) engine::Log::Error("ResourcesService is not found in the scene.");
}

void ImageCollectionListLoader::Start() {
    InjectService::BindFields(this);
    LoadClearedImages();
}

void ImageCollectionListLoader::OnDestroy() {
    // A duplicate destroyed by Awake also passes through here; the comparison keeps it from
    // unregistering the live gallery.
    if (TheInstance().Get() == this) TheInstance().Reset();
}

// Rebuilds the whole grid from the record as it is now, so it can be called again after any
// unlock. A missing loader is treated as an empty record.
void ImageCollectionListLoader::LoadClearedImages() {
    engine::RectTransform* content = ContentTransform.Get();
    if (!Image_Selection || !content) {
        engine::Log::Error("Image_Selection prefab or ContentTransform is not assigned!");
        return;
    }
    // The old entries are forgotten before their objects are destroyed, and clearing the settled
    // flag makes UpdateEntries run again even if the list has not moved.
    _entries.clear();
    _entriesSettled = false;
    for (engine::GameObject* child : content->gameObject()->Children())
        engine::Object::Destroy(child);

    std::vector<LevelInfo> rows = csvLoader ? csvLoader->LoadCSV() : std::vector<LevelInfo>{};
    std::vector<LevelInfo> cleared;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(cleared),
                 [](const LevelInfo& row) { return row.Clear == 1; });
    // Cleared pictures 3, 12 and 7 come out as 12, 7, 3; rows with the same number keep their file
    // order.
    std::stable_sort(cleared.begin(), cleared.end(),
                     [](const LevelInfo& a, const LevelInfo& b) { return a.Image > b.Image; });
    _shown = 0;
    for (const LevelInfo& row : cleared) {
        int number = row.Image;
        std::string label = std::to_string(number);
        auto* entry = engine::GameObject::Instantiate(Image_Selection, content->gameObject(),
                                                      "Image_Selection_" + label);
        engine::GameObject* picture = entry->FindChild("Center_image/Image");
        if (!picture) {
            engine::Log::Error("Center_image/Image not found in Image_Selection prefab for level " +
                               label);
            continue;
        }
        if (!picture->GetComponent<engine::UIImage>()) {
            engine::Log::Error("Image component not found for level " + label);
        } else if (auto* button =
                       ChildComponent<engine::Button>(entry, "Center_image/Button_Expansion")) {
            // The number is captured by value because the loop variable is gone by the time the
            // button is tapped.
            button->OnClick.Subscribe([this, number] { OpenExpansion(number); });
        } else {
            engine::Log::Error("Button_Expansion not found for level " + label);
        }
        if (auto* caption = ChildComponent<engine::Text>(entry, "Number")) caption->SetText(label);
        // The entry starts as not loaded; its sprite comes later from UpdateEntries, which keeps
        // this loop free of picture loading.
        _entries.push_back({entry, number, false});
        ++_shown;
        engine::Log::Info("Created image for level " + label);
    }
    // Runs after the loop so that the layout covers the full set of entries; UpdateEntries relies
    // on the resulting positions to tell which are near.
    Relayout();
    if (auto* note = _emptyNote.Get()) note->SetActive(_shown == 0);
}

void ImageCollectionListLoader::Relayout() {
    auto* list = _list.Get();
    if (!list) return;
    ScrollListExtensions::VerticalLayout(list, Columns);
    // Right to left, the newest picture leads from the top right.
    auto* language = LocalizationService::Instance();
    // The layout stays as it is while the language service is absent or not yet initialised.
    if (!language || !language->IsInit() || !language->IsRightToLeft() || !ContentTransform) return;
    for (engine::GameObject* child : ContentTransform->gameObject()->Children()) {
        auto* rt = child->GetComponent<engine::RectTransform>();
        if (!rt) continue;
        // Size and position are read before the anchors change, because both are relative to the
        // anchors. Moving the anchors to the top right and negating x mirrors the grid: an entry
        // at (120, -80) goes to (-120, -80), 120 in from the right edge.
        engine::Vector2 size = rt->Size(), position = rt->AnchoredPosition();
        rt->SetAnchors({1, 1}, {1, 1});
        rt->SetSize(size);
        rt->SetAnchoredPosition({-position.x, position.y});
    }
}

void ImageCollectionListLoader::LateUpdate() {
    UpdateEntries();
}

// Each entry adds 1 when its flag is set and its object still exists, so one destroyed elsewhere
// is not counted.
int ImageCollectionListLoader::LoadedCount() const {
    int n = 0;
    for (const Entry& e : _entries) n += e.loaded && e.object;
    return n;
}

// Loads entries within one screen of the view and unloads those beyond two. Entries between the
// two limits keep their state, so scrolling back and forth over one edge does not load and drop
// the same picture repeatedly.
void ImageCollectionListLoader::UpdateEntries() {
    auto* list = _list.Get();
    engine::RectTransform* content = ContentTransform.Get();
    if (_entries.empty() || !list || !content) return;
    // Nothing to do while the list stands still and every near entry has its picture.
    engine::Vector2 at = content->AnchoredPosition();
    if (_entriesSettled && at == _lastContentPosition) return;
    _lastContentPosition = at;

    using Clock = std::chrono::steady_clock;
    // The budget is checked between loads, so a single slow load can still run past 8 ms.
    constexpr auto budget = std::chrono::milliseconds(8);
    auto start = Clock::now();
    engine::Rect view = list->gameObject()->GetComponent<engine::RectTransform>()->WorldRect();
    // Near: within one screen of list above and below; far: beyond two.
    auto within = [&view](const engine::Rect& r, float screens) {
        float margin = view.height * screens;
        return r.y + r.height >= view.y - margin && r.y <= view.y + view.height + margin;
    };
    bool settled = true, removed = false;
    int loadedNow = 0;
    for (Entry& e : _entries) {
        engine::GameObject* entry = e.object.Get();
        auto* image = ChildComponent<engine::UIImage>(entry, "Center_image/Image");
        // Covers a destroyed entry as well, since ChildComponent accepts a null root. Skipping it
        // leaves the settled flag alone, so it can't keep the pass running every frame.
        if (!image) continue;
        engine::Rect r = entry->GetComponent<engine::RectTransform>()->WorldRect();
        if (e.loaded && !within(r, 2.0f)) {
            // Dropping the sprite lets go of the entry's hold on the picture, and the clear colour
            // hides the image, which would otherwise draw as a plain block.
            image->SetSprite(nullptr);
            image->SetColor(engine::Color::Clear());
            e.loaded = false;
        } else if (!e.loaded && within(r, 1.0f)) {
            // At least one a frame, then as many as the budget allows.
            if (loadedNow > 0 && Clock::now() - start >= budget) {
                // The loop goes on instead of breaking, so far entries later in the list are still
                // unloaded in this pass. The cleared flag brings the remaining loads back next
                // frame.
                settled = false;
                continue;
            }
            std::string path = GameCsvSave::SmallSpritePath(e.picture);
            auto sprite = engine::Resources::Load<engine::Sprite>(path);
            ++loadedNow;
            if (!sprite) {
                engine::Log::Error("Failed to load image for level " + std::to_string(e.picture) +
                                   ". Path: " + path);
                engine::Object::Destroy(entry);
                // The empty reference marks the entry for removal after the loop; erasing it here
                // would invalidate the iteration over _entries.
                e.object = nullptr;
                --_shown;
                removed = true;
                continue;
            }
            image->SetSprite(sprite);
            image->SetColor(engine::Color::White());
            e.loaded = true;
        }
    }
    // Closing the gap moves the following entries, and some may come into range, so another pass
    // is requested even if the list stands still.
    if (removed) {
        std::erase_if(_entries, [](const Entry& e) { return !e.object; });
        Relayout();
        settled = false;
    }
    _entriesSettled = settled;
}

engine::GameObject* ImageCollectionListLoader::MenusCanvas() const {
    if (auto* named = engine::GameObject::Find(MenusCanvasName)) return named;
    // Our menus' canvas has its own name: the root canvas this gallery is drawn on.
    for (auto* canvas = gameObject()->GetComponentInParent<engine::Canvas>(); canvas;) {
        if (canvas->IsRoot()) return canvas->gameObject();
        auto* parent = canvas->gameObject()->Parent();
        // The climb restarts from the canvas's parent, because a search from the canvas's own
        // object could find the same canvas again and never end.
        canvas = parent ? parent->GetComponentInParent<engine::Canvas>() : nullptr;
    }
    return nullptr;
}

// Shows one picture enlarged over the menus, then offers the ads service its chance. The popup is
// complete before ads are touched, so trouble there leaves it usable.
void ImageCollectionListLoader::OpenExpansion(int picture) {
    if (!PopupButtonExpansionPrefab) {
        engine::Log::Error("PopupButtonExpansionPrefab is not assigned!");
        return;
    }
    // Removes an enlarged picture that is still open, so popups don't pile up under the same name.
    if (auto* open = engine::GameObject::Find(ExpansionName)) engine::Object::Destroy(open);
    engine::GameObject* canvas = MenusCanvas();
    if (!canvas) {
        engine::Log::Error("CanvasMenus object not found in the scene!");
        return;
    }
    auto* popup =
        engine::GameObject::Instantiate(PopupButtonExpansionPrefab, canvas, ExpansionName);
    // As last sibling it is drawn over the other children of the canvas.
    popup->SetAsLastSibling();
    if (auto* rt = popup->GetComponent<engine::RectTransform>()) {
        // Anchors at opposite corners with zero offsets stretch the popup over the whole canvas,
        // whatever its size.
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetOffsets({0, 0}, {0, 0});
    }
    auto* image = ChildComponent<engine::UIImage>(popup, "Image");
    if (!image) {
        engine::Log::Error("Image component not found in PopupButtonExpansion!");
        return;
    }
    // Full size here: the grid's small copy would be soft on a whole screen.
    std::string path = GameCsvSave::SpritePath(picture);
    if (auto sprite = engine::Resources::Load<engine::Sprite>(path)) {
        image->SetSprite(sprite);
        image->SetColor(engine::Color::White());
    } else {
        // The popup stays up without its picture; the caption and the close handlers are still set
        // below.
        engine::Log::Error("Failed to load image for level " + std::to_string(picture) +
                           ". Path: " + path);
    }
    if (auto* caption = ChildComponent<engine::Text>(popup, "Caption"))
        TextLocalization::SetOn(caption, "strPictureNumber", std::to_string(picture));
    // The handlers share a reference rather than a raw pointer: the close button and the backdrop
    // can both fire, and the second finds the reference empty and does nothing.
    engine::Ref<engine::GameObject> self(popup);
    auto close = [self] {
        if (auto* p = self.Get()) {
            engine::Object::Destroy(p);
            engine::Log::Info("Popup destroyed");
        }
    };
    if (auto* button = ChildComponent<engine::Button>(popup, "Button-Close (1)")) {
        button->OnClick.Subscribe(close);
    } else {
        engine::Log::Error("Close button not found in PopupButtonExpansion!");
    }
    // A tap on the dimmed screen around the picture closes it too.
    if (auto* backdrop = popup->GetComponent<engine::Button>()) backdrop->OnClick.Subscribe(close);
    engine::Log::Info("Popup created with selected image and close button functionality");

    if (!_adsService) {
        engine::Log::Warning("AdsService is not initialized. Attempting to initialize...");
        // The assignment inside the condition is intended: it keeps a service found in the scene,
        // and a new one is created just when the search gives null.
        if ((_adsService = engine::GameObject::FindObjectOfType<AdsService>())) {
            engine::Log::Info("Existing AdsService found and initialized.");
        } else {
            _adsService = engine::GameObject::Create("AdsService")->AddComponent<AdsService>();
            engine::Log::Info("New AdsService created and initialized.");
        }
    }
    if (!_adsService) {
        engine::Log::Error("Failed to initialize AdsService. Cannot show ad.");
        return;
    }
    _adsService->TryShowInterstitial();
}

// Without a notice line set, the message is dropped quietly. The text is set before the object is
// activated, so an old message does not show first.
void ImageCollectionListLoader::ShowNotice(const std::string& key) {
    if (auto* notice = _notice.Get()) {
        TextLocalization::SetOn(notice, key);
        notice->gameObject()->SetActive(true);
    }
}

void ImageCollectionListLoader::gold_check() {
    GoldCoin* gold = GoldCoin::Instance();
    if (!gold) {
        engine::Log::Error("gold_check: GoldCoin is not found");
        return;
    }
    // The balance is loaded before it is compared, so the price is checked against the stored
    // amount. Exactly 1500 coins is enough; 1499 leads to the notice and the shop.
    gold->LoadGoldCoin();
    if (gold->GetCurrentGold() >= RandomBoxPrice) {
        // Charged only for a picture actually unlocked.
        if (random_box()) gold->GoldMinus(RandomBoxPrice);
        return;
    }
    // Shown before the shop is looked up, so the player gets the reason even if no shop can be
    // opened.
    ShowNotice(NotEnoughCoinsKey);
    engine::GameObject* shop = engine::GameObject::Find(CoinShopName);
    if (!shop) {
        // Our coin shop is a menu of its own.
        if (MenusService::Instance() && MenusService::GetMenu(MenuClassName<GoldShopMenu>())) {
            MenusService::Show<GoldShopMenu>();
            return;
        }
        engine::Log::Error("Credits-Coins object not found in the scene.");
        return;
    }
    // Reached when the scene has the shop object itself; its popup opener is used and the menu
    // service is not asked.
    if (auto* opener = shop->GetComponent<engine::PopupOpener>()) {
        opener->OpenPopup();
    } else {
        engine::Log::Error("PopupOpener component not found on Credits-Coins object.");
    }
}

std::optional<int> ImageCollectionListLoader::random_box() {
    if (!csvLoader) {
        engine::Log::Warning("csvLoader is not initialized. Attempting to reinitialize...");
        SetupServices();
        if (!csvLoader) {
            engine::Log::Error(
                "Failed to initialize csvLoader. Cannot proceed with random_box operation.");
            return std::nullopt;
        }
    }
    // Candidates come from a fresh read of the record, not from the grid, which holds unlocked
    // pictures. Returning early on an empty list also means GetRandom is not called without a
    // choice.
    std::vector<int> candidates;
    for (const LevelInfo& row : csvLoader->LoadCSV())
        if (row.Clear == 0) candidates.push_back(row.Image);
    if (candidates.empty()) {
        engine::Log::Info("No uncleared levels available.");
        ShowNotice(AllCollectedKey);
        return std::nullopt;
    }
    int picture = ListExtensions::GetRandom(candidates);
    csvLoader->UpdateLevelClearStatus(picture, true);
    // The record is read back: a write that did not stick must not cost the player.
    bool marked = false;
    // The first row with the drawn number decides. If it is missing or still locked, the function
    // returns nullopt and gold_check takes no coins.
    for (const LevelInfo& row : csvLoader->LoadCSV()) {
        if (row.Image == picture) {
            marked = row.Clear == 1;
            break;
        }
    }
    if (!marked) {
        engine::Log::Error("random_box: picture " + std::to_string(picture) +
                           " could not be unlocked; nothing was taken");
        return std::nullopt;
    }
    // From here the unlock stands. A sprite that fails to load affects just the popup, and the
    // picture's number is still returned.
    auto sprite = engine::Resources::Load<engine::Sprite>(GameCsvSave::SpritePath(picture));

    if (!ContentTransform) engine::Log::Warning("Content object not found in the specified path.");
    if (auto* offer = engine::GameObject::Find(OfferName)) {
        engine::Object::Destroy(offer);
        engine::Log::Info("Popup-ImageRandom(Clone) has been destroyed.");
    }
    // Has to follow the marking, since the rebuild reads the record and would otherwise leave out
    // the new picture.
    LoadClearedImages();

    engine::GameObject* canvas = MenusCanvas();
    if (!canvas) {
        engine::Log::Error("CanvasMenus object not found in the scene.");
        // Without a canvas there is no popup, but the picture is unlocked, so its number is
        // returned and gold_check charges for it.
        return picture;
    }
    if (random_box_img_Prefab) {
        auto* drawn = engine::GameObject::Instantiate(random_box_img_Prefab, canvas, DrawnName);
        drawn->SetAsLastSibling();
        auto* image =
            ChildComponent<engine::UIImage>(drawn, "Popup/Reward_Image/Center_image/Image");
        if (image && sprite) {
            image->SetSprite(sprite);
            image->SetColor(engine::Color::White());
        } else {
            engine::Log::Error(
                "Image component not found in random_box_img prefab at path: "
                "Reward_Image/Center_image/Image");
        }
        // Not awaited, so random_box returns at once and the charge does not wait for the 1.5
        // seconds.
        RemoveDrawnLater();
    }
    return picture;
}

}  // namespace corvane
