// PopupOpener: opens its configured popup: makes it from its template under the given parent
// (the nearest canvas by default) and opens it. A template without a Popup is reported and
// its copy removed.
#pragma once

#include <utility>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

class Popup;

class PopupOpener : public Component {
public:
    void SetPopupPrefab(Prefab prefab) { _prefab = std::move(prefab); }
    void SetParent(GameObject* parent) { _parent = parent; }
    // The opened popup, or null (and an error line) when it cannot be made.
    Popup* OpenPopup();

private:
    Prefab _prefab;
    Ref<GameObject> _parent;
};

}  // namespace engine
