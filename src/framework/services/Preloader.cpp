/*
 * Runs a list of services strictly in sequence, each one's completion callback starting the next.
 * The logo runs alongside and reports through its own callback. Both paths meet in
 * CheckAllComplete, which asks for the menu scene only once the service index has passed the end
 * of the list and the logo flag is set, whichever comes last.
 */
#include "framework/services/Preloader.h"

#include "engine/log/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "framework/app/scenes/SceneLoader.h"

namespace corvane {
namespace {

engine::Task StartAfterOneFrame(Preloader* preloader, std::function<void(Preloader*)> next) {
    co_await engine::NextFrame();
    // The caller passes a lambda because this free function cannot call the private
    // InitNextService itself.
    next(preloader);
}

}  // namespace

void Preloader::Configure(LogoView* logoView, AppData* appData,
                          std::vector<BaseService*> services) {
    _logoView = logoView;
    _appData = appData;
    // The raw pointers become Refs here, so a service destroyed before its turn reads as null in
    // InitNextService.
    _services.assign(services.begin(), services.end());
}

void Preloader::Start() {
    if (_logoView) _logoView->Init([this] { OnLogoComplete(); });
    _currentServiceIndex = 0;
    StartCoroutine([this] {
        return StartAfterOneFrame(this, [](Preloader* self) { self->InitNextService(); });
    });
}

void Preloader::InitNextService() {
    if (_currentServiceIndex >= 0 && _currentServiceIndex < static_cast<int>(_services.size())) {
        BaseService* service = _services[static_cast<std::size_t>(_currentServiceIndex)].Get();
        if (!service) {
            // A service object that is gone cannot report back; skip it rather than stall.
            engine::Log::Error("Preloader: service " + std::to_string(_currentServiceIndex) +
                               " is missing");
            OnInitServiceComplete(nullptr, false);
            return;
        }
        engine::Log::Info("Start init service: " + service->Name());
        service->Init(_appData, [this](BaseService* s, bool ok) { OnInitServiceComplete(s, ok); });
    } else {
        EndInitServices();
    }
}

// The result is only logged: a failed service does not stop the ones after it.
void Preloader::OnInitServiceComplete(BaseService* service, bool success) {
    engine::Log::Info("Finish init service: " + (service ? service->Name() : std::string("?")) +
                      "     success = " + (success ? "True" : "False"));
    // Advanced before the next start, since a service that completes inside Init re-enters this
    // method. With three services the third completion brings the index to 3, which
    // AllServicesInit reads as done.
    ++_currentServiceIndex;
    if (_currentServiceIndex >= static_cast<int>(_services.size())) {
        EndInitServices();
    } else {
        InitNextService();
    }
}

void Preloader::EndInitServices() {
    engine::Log::Info("Preloader.EndInitServices");
    CheckAllComplete();
}

void Preloader::OnLogoComplete() {
    engine::Log::Info("Preloader.OnLogoComplete");
    _logoComplete = true;
    CheckAllComplete();
}

void Preloader::CheckAllComplete() {
    // With an empty service list the first condition holds from the start, so the logo alone
    // decides.
    if (AllServicesInit() && _logoComplete) GoNextScene();
}

void Preloader::GoNextScene() {
    // Both paths can reach here; the menu scene is asked for once.
    if (_requested) return;
    _requested = true;
    SceneLoader::LoadScene(MenuSceneIndex);
}

}  // namespace corvane
