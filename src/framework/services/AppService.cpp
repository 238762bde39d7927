#include "framework/services/AppService.h"

#include <type_traits>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "framework/app/Updater.h"
#include "framework/app/inject/InjectService.h"

namespace corvane {
namespace {

// Becomes a plain AddComponent once the dispatcher is a component everywhere.
template <typename Dispatcher>
void AddDispatcher(engine::GameObject* object) {
    if constexpr (std::is_base_of_v<engine::Component, Dispatcher>) {
        if (!object->GetComponent<Dispatcher>()) object->AddComponent<Dispatcher>();
    }
}

}  // namespace

void AppService::Init(AppData* appData, CompleteCallback callbackComplete) {
    BaseService::Init(appData, std::move(callbackComplete));
    engine::Time::SetTargetFrameRate(TargetFrameRate);
    // The dispatcher rides on this object so that it survives scene changes with the service.
    AddDispatcher<Updater>(gameObject());
    InjectService::Bind(this);
    InitComplete(true);
}

}  // namespace corvane
