// The collection entry of the main menu: bottom right of the main menu. It opens the picture
// gallery ("ButtonCollection", whose popup opener the collection's event manager uses too).
#include "app/scenes/collection/CollectionTemplates.h"
#include "app/scenes/menu/MenuEntries.h"
#include "engine/popup/PopupOpener.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace app::menu {

void PlaceCollectionEntry(engine::RectTransform* slot) {
    engine::Button* button = MakeEntryButton(slot, "🖼️", "strCollection");
    engine::GameObject* object = button->gameObject();
    object->SetName("ButtonCollection");
    auto* opener = object->AddComponent<engine::PopupOpener>();
    opener->SetPopupPrefab(collection::CollectionPopup());
    engine::Ref<engine::PopupOpener> ref = opener;
    button->OnClick.Subscribe([ref] {
        auto* o = ref.Get();
        if (!o) return;
        // Among the menus inside the safe area: clear of notches and the banner, and under the
        // coin shop when the random box sends the player there.
        if (auto* safe = engine::GameObject::Find("MenuCanvas/SafeArea/Menus")) o->SetParent(safe);
        o->OpenPopup();
    });
}

}  // namespace app::menu
