// What the game needs of the store's in-app review service: ask for a review flow (which
// answers, some frames later, with the review information or an error code), then launch the
// flow with that information (which completes, with or without an error). Whether the player
// rated is never told. The desktop has no store: a simulated service stands in until a
// platform installs the real one.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class ReviewErrorCode {
    NoError,
    ApiNotAvailable,
    PlayStoreNotFound,
    InvalidRequest,
    InternalError,
    NetworkError,
};

const char* ReviewErrorCodeName(ReviewErrorCode code);
std::optional<ReviewErrorCode> ParseReviewErrorCode(std::string_view name);

// What a successful request hands to the launch.
struct ReviewInfo {
    std::string token;
};

// One asynchronous request or launch; polled once per frame by the one who asked.
class ReviewOperation {
public:
    virtual ~ReviewOperation() = default;
    virtual bool IsDone() = 0;
    // Meaningful once done.
    virtual ReviewErrorCode Error() const = 0;
    virtual const ReviewInfo& Info() const = 0;
};

class IInAppReview {
public:
    virtual ~IInAppReview() = default;
    virtual std::shared_ptr<ReviewOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;

    // The service the game uses; the simulated one until another is installed.
    static IInAppReview& Current();
    static void SetCurrent(IInAppReview* review);  // null: back to the simulated one
};

}  // namespace engine
