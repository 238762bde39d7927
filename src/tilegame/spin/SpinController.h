// The day's spins of the prize wheel: five a day, the first free, the count mirrored in the
// player resource "spin" and the day of the last refill in the preference "SpinDateKey". A
// plain singleton made on first use, which refills once per run, only when the calendar has
// moved on: a clock set back keeps the count and marks today, so the next real day refills.
#pragma once

#include <memory>

#include "engine/events/Event.h"

namespace corvane {
class ResourcesService;
}

namespace tripletile {

class SpinController {
public:
    static constexpr const char* SPIN_DATE_KEY = "SpinDateKey";
    static constexpr const char* SHORT_DATE_FORMAT = "dd.MM.yyyy";
    static constexpr const char* SpinResourceId = "spin";
    static constexpr int MAX_COUNT_SPINS = 5;

    static SpinController& Instance();
    // The controller if one was made, without making one.
    static SpinController* Existing() { return _instance.get(); }
    // Forgets the controller, so the next Instance() is a new run's (tests).
    static void Reset();

    int CountAvailableSpins() const { return _countAvailableSpins; }
    bool IsFreeSpin() const { return _countAvailableSpins == MAX_COUNT_SPINS; }
    // Never below zero.
    void DecreaseCountAvailableSpins();

    engine::Event<> OnRefresh;

private:
    SpinController();
    void Refill();
    void Store();
    // The controller outlives scenes and tests' services: the live one, asked each time.
    static corvane::ResourcesService* Resources();

    int _countAvailableSpins = MAX_COUNT_SPINS;
    static std::unique_ptr<SpinController> _instance;
};

}  // namespace tripletile
