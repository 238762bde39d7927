// See SpinController.h.
#include "tilegame/spin/SpinController.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/services/resources/ResourcesService.h"
#include "tilegame/spin/SpinDate.h"

namespace tripletile {

std::unique_ptr<SpinController> SpinController::_instance;

SpinController& SpinController::Instance() {
    if (!_instance) _instance.reset(new SpinController());
    return *_instance;
}

void SpinController::Reset() {
    _instance.reset();
}

SpinController::SpinController() {
    Refill();
}

corvane::ResourcesService* SpinController::Resources() {
    return corvane::ResourcesService::Instance();
}

void SpinController::Refill() {
    const SpinDate::Day today = SpinDate::Today();
    const std::string stored = engine::PlayerPrefs::GetString(SPIN_DATE_KEY, "");
    std::optional<SpinDate::Day> last = SpinDate::Parse(stored);
    // Nothing stored (a first run) or unreadable: counted as yesterday, so today refills.
    if (!last) {
        if (!stored.empty())
            engine::Log::Warning("SpinController: unreadable \"" + std::string(SPIN_DATE_KEY) +
                                 "\" '" + stored + "', counted as yesterday");
        last = SpinDate::Yesterday(today);
    }
    corvane::ResourcesService* resources = Resources();
    int saved = resources ? resources->GetResourceValueInt(SpinResourceId, MAX_COUNT_SPINS)
                          : MAX_COUNT_SPINS;
    // A damaged count can never give more than a day's spins.
    _countAvailableSpins = std::clamp(saved, 0, MAX_COUNT_SPINS);
    if (today > *last) _countAvailableSpins = MAX_COUNT_SPINS;
    if (!resources || _countAvailableSpins != saved) Store();
    // A date ahead of today means the clock went back: today becomes the day of the last
    // refill, and the count stays, so switching dates back and forth gives nothing.
    if (today != *last) {
        engine::PlayerPrefs::SetString(SPIN_DATE_KEY, SpinDate::Format(today));
        engine::PlayerPrefs::Save();
    }
    OnRefresh.Invoke();
}

void SpinController::DecreaseCountAvailableSpins() {
    _countAvailableSpins = std::max(0, _countAvailableSpins - 1);
    Store();
    OnRefresh.Invoke();
}

void SpinController::Store() {
    if (corvane::ResourcesService* resources = Resources())
        resources->SetResource(SpinResourceId, double(_countAvailableSpins), true);
}

}  // namespace tripletile
