// See MobileAds.h.
#include "engine/ads/MobileAds.h"

#include "engine/ads/sim/SimulatedMobileAds.h"

namespace engine {
namespace {
// Holds one non-owning pointer to the installed ads platform; Current checks it on each call, so a
// swap applies immediately.
IMobileAds* g_current = nullptr;
}  // namespace

IMobileAds& IMobileAds::Current() {
    return g_current ? *g_current : SimulatedMobileAds::Default();
}

void IMobileAds::SetCurrent(IMobileAds* ads) {
    g_current = ads;
}

}  // namespace engine
