/*
 * Keeps the data and callback given to Init until InitComplete reports the result, first to that
 * callback and then to the OnInitComplete listeners.
 */
#include "framework/services/BaseService.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace corvane {

void BaseService::Init(AppData* appData, CompleteCallback callbackComplete) {
    engine::Log::Info("Start init service: " + Name());
    _appData = appData;
    _callbackComplete = std::move(callbackComplete);
    if (_immediateComplete) InitComplete(true);
}

void BaseService::InitComplete(bool success) {
    engine::Log::Info("End init service: " + Name() +
                      "   success = " + (success ? "True" : "False"));
    // Used once: taken out before the call, which may start the next service.
    if (auto callback = std::move(_callbackComplete)) {
        // A moved-from std::function has an unspecified state, so it is cleared explicitly; a
        // second InitComplete then finds no callback to run.
        _callbackComplete = nullptr;
        callback(this, success);
    }
    _isComplete = success;
    OnInitComplete.Invoke(_appData);
}

}  // namespace corvane
