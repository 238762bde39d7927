// The life counter: the stored number of lives ("LifeHeart", 5 when absent) and the state of the
// running refill interval ("LastCheckedTime", "IsChargingInProgress"), with the operations other
// parts call on the single live manager. The display and the refill routine build on it.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace corvane {

class Life_Manager : public engine::Component {
public:
    using Clock = std::chrono::system_clock;

    static constexpr int MaxLife = 5;
    static constexpr const char* LifeKey = "LifeHeart";
    static constexpr const char* LastCheckedTimeKey = "LastCheckedTime";
    static constexpr const char* ChargingKey = "IsChargingInProgress";

    // Registers itself when no live manager is registered (none yet, or the registered one was
    // freed with its scene), and loads the refill state.
    void Awake() override;

    // The live manager, or null.
    static Life_Manager* Instance();

    // Always read from the store.
    int GetCurrentLife() const;
    // Clamped to 0 .. MaxLife.
    void SaveLife(int lifeAmount);
    void SaveLifeWithoutClamp(int lifeAmount);
    void LifeMinus();
    void LifePlus();

    // A lost level costs a life. Through the live manager when there is one; otherwise (a scene
    // without the lives display) straight on the store, with the refill flag read from it.
    static void TakeLifeOnLoss();

    // Re-reads "LastCheckedTime" and "IsChargingInProgress" into memory.
    void LoadChargingState();
    Clock::time_point LastCheckedTime() const { return _lastCheckedTime; }
    bool IsChargingInProgress() const { return _isChargingInProgress; }
    std::chrono::minutes ChargingInterval() const { return _chargingInterval; }

    // Local date and time as "yyyy-MM-dd HH:mm:ss", whole seconds.
    static std::string FormatLocalTime(Clock::time_point time);
    static std::optional<Clock::time_point> ParseLocalTime(std::string_view text);
    // The stored "LastCheckedTime"; now when absent, now with a warning when unreadable.
    static Clock::time_point ReadLastCheckedTime();

    // The clock every "now" comes from; tests set a fixed one. Null restores the system clock.
    static void SetClock(std::function<Clock::time_point()> clock);
    static Clock::time_point Now();

protected:
    // The lives display refreshes itself here; nothing without one.
    virtual void UpdateLifeUI() {}

private:
    static void WriteLife(int lifeAmount);
    static void StartChargingIfIdle(bool& isChargingInProgress, Clock::time_point& lastCheckedTime);

    Clock::time_point _lastCheckedTime;
    const std::chrono::minutes _chargingInterval{30};
    bool _isChargingInProgress = false;
};

}  // namespace corvane
