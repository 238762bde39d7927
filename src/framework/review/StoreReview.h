// The one request for a store rating: asked through the store's in-app review service at most
// once per installation ("StoreReview" = 1 in the preference store from the moment it is asked,
// so a failed request is not repeated), on a "Store Review" object that removes itself when
// the flow has finished. Also opens the game's own store page.
#pragma once

#include <optional>

#include "engine/routine/Task.h"
#include "engine/scene/Component.h"

namespace corvane {

class StoreReview : public engine::Component {
public:
    static constexpr const char* StoreReviewKey = "StoreReview";
    static constexpr const char* ObjectName = "Store Review";
    static constexpr const char* StorePagePrefix = "market://details?id=";

    // Asks for a review unless one was asked for before.
    static void Open();
    // The live component, made now (on a new object kept across scenes) when there is none.
    static StoreReview* Instance();
    static bool IsAlreadyReview();
    static void SetIsAlreadyReview(bool value);
    static void OpenGooglePlayStorePage();
    // Nothing to do on this platform.
    static void RequestAppStoreReview() {}
    // Tests: the cached flag is read from the preference store again.
    static void ForgetCachedFlag();

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task ReviewRoutine();
    void Finish();

    static std::optional<bool> _isAlreadyReview;
};

}  // namespace corvane
