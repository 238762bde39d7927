// The simulated store review: answers come frames later, never inside the call; errors are set
// per step; a launch takes only information the store handed out.
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/review/SimulatedInAppReview.h"

namespace engine {
namespace {

// Steps engine frames until a simulated review operation answers, so tests can count the delay
// exactly.
class SimulatedInAppReviewTest : public EngineFixture {
protected:
    // Frames until the operation is done (-1: not within 30).
    int FramesUntilDone(ReviewOperation& op) {
        // Tests before stepping, so the result is the number of frames run: 0 would mean that the
        // operation was done inside the call.
        for (int i = 0; i < 30; ++i) {
            if (op.IsDone()) return i;
            Frame();
        }
        return -1;
    }
    // Refers to the shared default instance, so errors set and calls counted here are seen by
    // whoever uses that instance.
    SimulatedInAppReview& review = SimulatedInAppReview::Default();
};

// Follows the whole exchange: the request yields a token, and handing that same information back
// is what makes the launch succeed. Each step takes its own DefaultFrames.
TEST_F(SimulatedInAppReviewTest, ARequestAnswersFramesLaterAndItsInformationLaunchesTheFlow) {
    EXPECT_EQ(&IInAppReview::Current(), &review);
    auto request = review.RequestReviewFlow();
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(FramesUntilDone(*request), SimulatedInAppReview::DefaultFrames);
    EXPECT_EQ(request->Error(), ReviewErrorCode::NoError);
    EXPECT_FALSE(request->Info().token.empty());
    auto launch = review.LaunchReviewFlow(request->Info());
    EXPECT_EQ(FramesUntilDone(*launch), SimulatedInAppReview::DefaultFrames);
    EXPECT_EQ(launch->Error(), ReviewErrorCode::NoError);
    EXPECT_EQ(review.Requests(), 1);
    EXPECT_EQ(review.Launches(), 1);
}

TEST_F(SimulatedInAppReviewTest, ErrorsComeFromTheStepTheyAreSetFor) {
    review.SetRequestError(ReviewErrorCode::NetworkError);
    auto request = review.RequestReviewFlow();
    // At least 1 rules out both an answer inside the call (0) and none within the limit (-1).
    ASSERT_GE(FramesUntilDone(*request), 1);
    EXPECT_EQ(request->Error(), ReviewErrorCode::NetworkError);
    EXPECT_TRUE(request->Info().token.empty());

    // Reset drops the network error, as the next request shows by succeeding. That request also
    // ignores the launch error set before it.
    review.Reset();
    review.SetLaunchError(ReviewErrorCode::InternalError);
    request = review.RequestReviewFlow();
    FramesUntilDone(*request);
    EXPECT_EQ(request->Error(), ReviewErrorCode::NoError);
    auto launch = review.LaunchReviewFlow(request->Info());
    FramesUntilDone(*launch);
    EXPECT_EQ(launch->Error(), ReviewErrorCode::InternalError);

    // Information the store never gave out launches nothing.
    review.Reset();
    // The refusal arrives through the operation's Error, like other results, and not as a failed
    // call.
    auto forged = review.LaunchReviewFlow({"made-up"});
    FramesUntilDone(*forged);
    EXPECT_EQ(forged->Error(), ReviewErrorCode::InvalidRequest);
}

TEST_F(SimulatedInAppReviewTest, CodeNamesReadBackAndUnknownNamesAreRefused) {
    for (auto code : {ReviewErrorCode::NoError, ReviewErrorCode::ApiNotAvailable,
                      ReviewErrorCode::PlayStoreNotFound, ReviewErrorCode::InvalidRequest,
                      ReviewErrorCode::InternalError, ReviewErrorCode::NetworkError}) {
        EXPECT_EQ(ParseReviewErrorCode(ReviewErrorCodeName(code)), code)
            << ReviewErrorCodeName(code);
    }
    // Names are matched by case, and an empty name gives nullopt, not NoError.
    EXPECT_EQ(ParseReviewErrorCode("internalerror"), std::nullopt);
    EXPECT_EQ(ParseReviewErrorCode(""), std::nullopt);
}

}  // namespace
}  // namespace engine
