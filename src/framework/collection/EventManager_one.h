// Opens the picture collection popup on request from anywhere (through the "ButtonCollection"
// object's popup opener). One live instance, kept across scene loads.
#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"

namespace corvane {

class EventManager_one : public engine::Component {
public:
    static EventManager_one* Instance();

    void Awake() override;
    void OnDestroy() override;
    void TriggerObjectDestroyed();

    engine::Event<> OnObjectDestroyed;
};

}  // namespace corvane
