// Popup openers; see PopupOpener.h.
#include "engine/popup/PopupOpener.h"

#include "engine/log/Log.h"
#include "engine/popup/Popup.h"
#include "engine/ui/Canvas.h"

namespace engine {

Popup* PopupOpener::OpenPopup() {
    if (!_prefab) {
        Log::Error("PopupOpener: no popup template is set on " + Name());
        return nullptr;
    }
    // The parent is chosen in order: the one set explicitly, the nearest canvas above, then the
    // opener's own object.
    GameObject* parent = _parent.Get();
    if (!parent) {
        Canvas* canvas = GetComponentInParent<Canvas>();
        parent = canvas ? canvas->gameObject() : gameObject();
    }
    GameObject* made = GameObject::Instantiate(_prefab, parent);
    auto* popup = made ? made->GetComponent<Popup>() : nullptr;
    // Covers both a template that made nothing and one without a Popup on its root object; in the
    // second case the useless copy must not stay in the scene.
    if (!popup) {
        Log::Error("PopupOpener: the template made no Popup on " + Name());
        Object::Destroy(made);
        return nullptr;
    }
    popup->Open();
    return popup;
}

}  // namespace engine
