// See CollectionShowcase.h.
#include "app/dev/CollectionShowcase.h"

#include "engine/log/Log.h"
#include "engine/popup/PopupOpener.h"
#include "engine/scene/GameObject.h"
#include "framework/collection/CSVLoader.h"
#include "framework/collection/ImageCollectionListLoader.h"
#include "framework/gold/GoldCoin.h"

namespace app {

// Opens the gallery through the menu's own button, then goes on to a picture or a box draw. The
// result tells only whether the name belongs here: a missing button or gallery still returns true,
// so the caller tries no other showcase.
bool CollectionShowcase::Show(const std::string& name) {
    if (!IsKnown(name)) return false;
    engine::GameObject* entry = engine::GameObject::Find("ButtonCollection");
    auto* opener = entry ? entry->GetComponent<engine::PopupOpener>() : nullptr;
    if (auto* safe = engine::GameObject::Find("MenuCanvas/SafeArea/Menus"); opener && safe)
        opener->SetParent(safe);
    if (!opener || !opener->OpenPopup()) {
        engine::Log::Error("Showcase: no collection entry to open");
        return true;
    }
    auto* gallery = corvane::ImageCollectionListLoader::Instance();
    if (!gallery) return true;
    if (name == "picture") {
        // Zero stands for nothing cleared. With images 3 and 8 cleared, 8 is enlarged; with none,
        // the plain gallery stays.
        int newest = 0;
        for (const corvane::LevelInfo& row : corvane::CSVLoader().LoadCSV())
            if (row.Clear == 1 && row.Image > newest) newest = row.Image;
        if (newest > 0) gallery->OpenExpansion(newest);
    } else if (name == "box") {
        if (auto* gold = corvane::GoldCoin::Instance())
            gold->GoldPlus(corvane::ImageCollectionListLoader::RandomBoxPrice);
        gallery->gold_check();
    }
    return true;
}

}  // namespace app
