// See SimulatedInAppReview.h.
#include "engine/review/SimulatedInAppReview.h"

#include <string>
#include <utility>

#include "engine/time/Time.h"

namespace engine {

namespace {

// Done once the frame count has reached its frame: the answer comes on a later frame, never
// inside the call that asked.
class FrameOperation : public ReviewOperation {
public:
    FrameOperation(std::int64_t doneFrame, ReviewErrorCode error, ReviewInfo info)
        : _doneFrame(doneFrame), _error(error), _info(std::move(info)) {}
    bool IsDone() override { return Time::FrameCount() >= _doneFrame; }
    ReviewErrorCode Error() const override { return _error; }
    const ReviewInfo& Info() const override { return _info; }

private:
    std::int64_t _doneFrame;
    ReviewErrorCode _error;
    ReviewInfo _info;
};

constexpr const char* kTokenPrefix = "sim-review-";

}  // namespace

SimulatedInAppReview& SimulatedInAppReview::Default() {
    static SimulatedInAppReview review;
    return review;
}

std::shared_ptr<ReviewOperation> SimulatedInAppReview::Answer(ReviewErrorCode error,
                                                              ReviewInfo info) {
    int frames = _frames < 1 ? 1 : _frames;
    return std::make_shared<FrameOperation>(Time::FrameCount() + frames, error, std::move(info));
}

std::shared_ptr<ReviewOperation> SimulatedInAppReview::RequestReviewFlow() {
    ++_requests;
    if (_requestError != ReviewErrorCode::NoError) return Answer(_requestError, {});
    return Answer(ReviewErrorCode::NoError, {kTokenPrefix + std::to_string(++_issued)});
}

std::shared_ptr<ReviewOperation> SimulatedInAppReview::LaunchReviewFlow(const ReviewInfo& info) {
    ++_launches;
    // Only information this store handed out launches a flow.
    if (info.token.rfind(kTokenPrefix, 0) != 0) return Answer(ReviewErrorCode::InvalidRequest, {});
    return Answer(_launchError, {});
}

void SimulatedInAppReview::Reset() {
    *this = SimulatedInAppReview{};
}

}  // namespace engine
