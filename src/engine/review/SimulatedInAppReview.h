// An in-app review service for the desktop and tests: a request answers after a few frames
// with review information (or the error set for it), a launch completes a few frames later
// (or with its error). It counts what it was asked, so tests and the developer option
// --review-fail can see that the game asks once and stops on an error.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/review/InAppReview.h"

namespace engine {

class SimulatedInAppReview : public IInAppReview {
public:
    static constexpr int DefaultFrames = 3;

    static SimulatedInAppReview& Default();

    std::shared_ptr<ReviewOperation> RequestReviewFlow() override;
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) override;

    // Device emulation: the error each step answers with (NoError: it succeeds).
    void SetRequestError(ReviewErrorCode code) { _requestError = code; }
    void SetLaunchError(ReviewErrorCode code) { _launchError = code; }
    void SetFrames(int frames) { _frames = frames; }

    int Requests() const { return _requests; }
    int Launches() const { return _launches; }
    // Forgets the counts and restores a working store.
    void Reset();

private:
    std::shared_ptr<ReviewOperation> Answer(ReviewErrorCode error, ReviewInfo info);

    ReviewErrorCode _requestError = ReviewErrorCode::NoError;
    ReviewErrorCode _launchError = ReviewErrorCode::NoError;
    int _frames = DefaultFrames;
    int _requests = 0;
    int _launches = 0;
    std::uint64_t _issued = 0;
};

}  // namespace engine
