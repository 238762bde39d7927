// See InAppReview.h.
#include "engine/review/InAppReview.h"

#include <array>
#include <utility>

#include "engine/review/SimulatedInAppReview.h"

namespace engine {

namespace {

// Both conversions below search this one table, so a code and its name stay in step. A new
// enumerator needs a row here and a larger array size; without the row it prints as "Unknown" and
// cannot be parsed.
constexpr std::array<std::pair<ReviewErrorCode, const char*>, 6> kNames{{
    {ReviewErrorCode::NoError, "NoError"},
    {ReviewErrorCode::ApiNotAvailable, "ApiNotAvailable"},
    {ReviewErrorCode::PlayStoreNotFound, "PlayStoreNotFound"},
    {ReviewErrorCode::InvalidRequest, "InvalidRequest"},
    {ReviewErrorCode::InternalError, "InternalError"},
    {ReviewErrorCode::NetworkError, "NetworkError"},
}};

// Not owned: whoever installs a service must keep it alive until it is replaced or set back to
// null.
IInAppReview* g_current = nullptr;

}  // namespace

const char* ReviewErrorCodeName(ReviewErrorCode code) {
    for (const auto& [c, name] : kNames)
        if (c == code) return name;
    return "Unknown";
}

std::optional<ReviewErrorCode> ParseReviewErrorCode(std::string_view name) {
    for (const auto& [c, n] : kNames)
        if (name == n) return c;
    return std::nullopt;
}

IInAppReview& IInAppReview::Current() {
    return g_current ? *g_current : SimulatedInAppReview::Default();
}

void IInAppReview::SetCurrent(IInAppReview* review) {
    g_current = review;
}

}  // namespace engine
