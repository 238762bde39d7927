// See StoreReview.h.
#include "framework/review/StoreReview.h"

#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/review/InAppReview.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/url/UrlOpener.h"

namespace corvane {

namespace {

engine::Ref<StoreReview> g_instance;

// Until the operation is done. A named routine that holds the operation in its own frame: a
// lambda with an owning capture made inside a co_await is released twice by GCC 12.
engine::Task WaitUntilDone(std::shared_ptr<engine::ReviewOperation> operation) {
    co_await engine::WaitUntil([&operation] { return operation->IsDone(); });
}

}  // namespace

std::optional<bool> StoreReview::_isAlreadyReview;

bool StoreReview::IsAlreadyReview() {
    if (!_isAlreadyReview) _isAlreadyReview = engine::PlayerPrefs::GetInt(StoreReviewKey) == 1;
    return *_isAlreadyReview;
}

void StoreReview::SetIsAlreadyReview(bool value) {
    if (_isAlreadyReview && *_isAlreadyReview == value) return;
    _isAlreadyReview = value;
    // Written with the next save of the store (the win menu saves right after asking).
    engine::PlayerPrefs::SetInt(StoreReviewKey, value ? 1 : 0);
}

void StoreReview::ForgetCachedFlag() {
    _isAlreadyReview.reset();
}

StoreReview* StoreReview::Instance() {
    if (auto* live = g_instance.Get()) return live;
    auto* object = engine::GameObject::Create(ObjectName);
    // The flow takes a few frames and must not end with the scene that asked.
    engine::GameObject::DontDestroyOnLoad(object);
    return object->AddComponent<StoreReview>();
}

void StoreReview::Awake() {
    if (g_instance && g_instance.Get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    g_instance = this;
}

void StoreReview::OnDestroy() {
    if (g_instance.Get() == this) g_instance = nullptr;
}

void StoreReview::Open() {
    if (IsAlreadyReview()) {
        engine::Log::Info("이미 리뷰 평점 요청을 한 적이 있습니다.");
        return;
    }
    SetIsAlreadyReview(true);
    StoreReview* review = Instance();
    review->StartCoroutine([review] { return review->ReviewRoutine(); });
}

engine::Task StoreReview::ReviewRoutine() {
    engine::IInAppReview& service = engine::IInAppReview::Current();
    auto request = service.RequestReviewFlow();
    co_await WaitUntilDone(request);
    if (request->Error() != engine::ReviewErrorCode::NoError) {
        engine::Log::Error(std::string("requestFlowOperation") +
                           engine::ReviewErrorCodeName(request->Error()));
    } else {
        auto launch = service.LaunchReviewFlow(request->Info());
        co_await WaitUntilDone(launch);
        if (launch->Error() != engine::ReviewErrorCode::NoError)
            engine::Log::Error(std::string("launchFlowOperation: ") +
                               engine::ReviewErrorCodeName(launch->Error()));
        else
            engine::Log::Info("Open Review Popup");
    }
    Finish();
}

void StoreReview::Finish() {
    if (auto* live = g_instance.Get()) engine::Object::Destroy(live->gameObject());
}

void StoreReview::OpenGooglePlayStorePage() {
    engine::UrlOpener::Open(StorePagePrefix + engine::Application::Identifier());
}

}  // namespace corvane
