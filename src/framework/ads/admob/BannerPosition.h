// The edge of the screen the AdMob configuration puts the banner on.
#pragma once

namespace corvane {

enum class BannerPosition { Bottom = 0, Top = 1 };

}  // namespace corvane
