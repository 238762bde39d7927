// See EventManager_one.h.
#include "framework/collection/EventManager_one.h"

#include "engine/log/Log.h"
#include "engine/popup/PopupOpener.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace corvane {
namespace {

engine::Ref<EventManager_one>& TheInstance() {
    static engine::Ref<EventManager_one> instance;
    return instance;
}

}  // namespace

EventManager_one* EventManager_one::Instance() {
    return TheInstance().Get();
}

void EventManager_one::Awake() {
    if (TheInstance().IsAlive() && TheInstance().Get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    TheInstance() = this;
    engine::GameObject::DontDestroyOnLoad(gameObject()->Root());
}

void EventManager_one::OnDestroy() {
    if (TheInstance().Get() == this) TheInstance().Reset();
}

void EventManager_one::TriggerObjectDestroyed() {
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
