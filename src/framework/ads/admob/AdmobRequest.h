// The ad request of the AdMob wrapper's interstitial and rewarded ads: one fixed keyword.
#pragma once

#include "engine/ads/AdTypes.h"

namespace corvane {

inline constexpr const char* AdmobRequestKeyword = "puzzle-game";

inline engine::AdRequest MakeAdmobRequest() {
    engine::AdRequest request;
    request.Keywords.insert(AdmobRequestKeyword);
    return request;
}

}  // namespace corvane
