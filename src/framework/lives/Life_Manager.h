// The life counter: the stored number of lives ("LifeHeart", 5 when absent) and the state of the
// running refill interval ("LastCheckedTime", "IsChargingInProgress"), with the operations other
// parts call on the single live manager; the lives display, the catch-up for time away and the
// one-second refill routine that counts down to the next life.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/events/Event.h"
#include "engine/routine/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace corvane {

class Life_Manager : public engine::Component {
public:
    using Clock = std::chrono::system_clock;

    static constexpr int MaxLife = 5;
    static constexpr const char* LifeKey = "LifeHeart";
    static constexpr const char* LastCheckedTimeKey = "LastCheckedTime";
    static constexpr const char* ChargingKey = "IsChargingInProgress";

    static constexpr const char* FullText = "Full";
    // Its localization key.
    static constexpr const char* FullKey = "strLivesFull";

    // The lives display; any of them may be null.
    void Configure(engine::Text* lifeAmountText, engine::Text* chargingTimeText,
                   engine::GameObject* plusButton, engine::GameObject* lifeMainButton);

    // Registers itself when no live manager is registered (none yet, or the registered one was
    // freed with its scene), and loads the refill state.
    void Awake() override;
    // The catch-up for the time away, then the refill routine and the display.
    void Start() override;
    // Back from the background: the time spent there is credited like time away.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // The live manager, or null.
    static Life_Manager* Instance();

    // Always read from the store.
    int GetCurrentLife() const;
    // Clamped to 0 .. MaxLife.
    void SaveLife(int lifeAmount);
    void SaveLifeWithoutClamp(int lifeAmount);
    void LifeMinus();
    void LifePlus();

    // Credits every whole interval since the running one began (never lowering a count above
    // full) and keeps the part of an interval already served. A clock set back before the
    // interval's start restarts it now. Writes what changed to the store.
    void CatchUp();
    // One step of the refill routine: a life when an interval has passed, and the countdown.
    void ChargingStep();
    // "mm:ss" to the next life, or "Full".
    std::string ChargingText() const;
    // After every refresh of the countdown (each second of the refill routine, each change of
    // the count), so other labels show the same second.
    engine::Event<> OnChargingShown;
    // The count in the store, for callers that may run without a manager in the scene.
    static int StoredLife();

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
    // Shows the count, and the plus button and the main lives button while below full.
    virtual void UpdateLifeUI();

private:
    engine::Task Life_Charging();
    void RestartInterval(Clock::time_point now);
    void WriteChargingState();
    void ShowChargingText();
    static void WriteLife(int lifeAmount);
    static void StartChargingIfIdle(bool& isChargingInProgress, Clock::time_point& lastCheckedTime);

    Clock::time_point _lastCheckedTime;
    const std::chrono::minutes _chargingInterval{30};
    bool _isChargingInProgress = false;

    engine::Ref<engine::Text> _lifeAmountText;
    engine::Ref<engine::Text> _chargingTimeText;
    engine::Ref<engine::GameObject> _plusButton;
    engine::Ref<engine::GameObject> _lifeMainButton;
};

}  // namespace corvane
