#include "framework/services/AppService.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "framework/app/Updater.h"
#include "framework/app/inject/InjectService.h"

namespace corvane {
void AppService::Init(AppData* appData, CompleteCallback callbackComplete) {
    BaseService::Init(appData, std::move(callbackComplete));
    engine::Time::SetTargetFrameRate(TargetFrameRate);
    // The dispatcher rides on this object so that it survives scene changes with the service.
    if (!GetComponent<Updater>()) gameObject()->AddComponent<Updater>();
    InjectService::Bind(this);
    InitComplete(true);
}

}  // namespace corvane
