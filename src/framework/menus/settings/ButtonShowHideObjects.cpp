// See ButtonShowHideObjects.h.
#include "framework/menus/settings/ButtonShowHideObjects.h"

#include "engine/ui/Button.h"

namespace corvane {

// Keeps three lists of objects and a flag that each click inverts. SetActive hides the whole list
// before showing the chosen group, so an object in both ends up visible, while a group member
// missing from the whole list is never hidden here.
void ButtonShowHideObjects::Configure(Objects allGO, Objects ifTrueGO, Objects ifFalseGO_) {
    _allGO = std::move(allGO);
    _ifTrueGO = std::move(ifTrueGO);
    ifFalseGO = std::move(ifFalseGO_);
}

void ButtonShowHideObjects::SetActive(bool value) {
    _currentIsActive = value;
    for (auto& o : _allGO)
        if (auto* object = o.Get()) object->SetActive(false);
    for (auto& o : value ? _ifTrueGO : ifFalseGO)
        if (auto* object = o.Get()) object->SetActive(true);
}

void ButtonShowHideObjects::Start() {
    if (auto* button = GetComponent<engine::Button>())
        button->OnClick.Subscribe([this] { OnClick(); });
}

}  // namespace corvane
