// See EventManager_one.h.
#include "framework/collection/EventManager_one.h"

#include "engine/log/Log.h"
#include "engine/popup/PopupOpener.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/services/SingleInstance.h"

namespace corvane {
// Raises an event and then opens the popup of a named scene button, from one instance that Awake
// claims and OnDestroy releases. Callers reach it through Instance.
EventManager_one* EventManager_one::Instance() {
    return SingleInstance<EventManager_one>::Get();
}

void EventManager_one::Awake() {
    // A component that fails the claim stops here, before its root object is made to outlive scene
    // loads.
    if (!SingleInstance<EventManager_one>::Claim(this, gameObject())) return;
    engine::GameObject::DontDestroyOnLoad(gameObject()->Root());
}

void EventManager_one::OnDestroy() {
    SingleInstance<EventManager_one>::Release(this);
}

void EventManager_one::TriggerObjectDestroyed() {
    // Subscribers run before the button is looked up, so they are notified even when no popup can
    // be opened.
    OnObjectDestroyed.Invoke();
    engine::GameObject* button = engine::GameObject::Find("ButtonCollection");
    if (!button) {
        engine::Log::Error("ButtonCollection object not found in the scene!");
        return;
    }
    auto* opener = button->GetComponent<engine::PopupOpener>();
    if (!opener) {
        engine::Log::Error("PopupOpener component not found on ButtonCollection!");
        return;
    }
    opener->OpenPopup();
    engine::Log::Info("Popup has been opened.");
}

}  // namespace corvane
