// The life counter on the preference store, its display and its refill.
#include "framework/lives/Life_Manager.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationService.h"
#include "framework/localization/TextLocalization.h"
#include "framework/services/SingleInstance.h"

namespace corvane {
namespace {

// A negative count is damage, not a debt; counts above the maximum are bought lives.
[[maybe_unused]] const bool LifeRule =
    engine::PlayerPrefs::RequireInt(Life_Manager::LifeKey, [](int lives) { return lives >= 0; });

std::function<Life_Manager::Clock::time_point()>& ClockFunction() {
    static std::function<Life_Manager::Clock::time_point()> clock;
    return clock;
}

}  // namespace

void Life_Manager::Configure(engine::Text* lifeAmountText, engine::Text* chargingTimeText,
                             engine::GameObject* plusButton, engine::GameObject* lifeMainButton) {
    _lifeAmountText = lifeAmountText;
    _chargingTimeText = chargingTimeText;
    _plusButton = plusButton;
    _lifeMainButton = lifeMainButton;
}

void Life_Manager::Awake() {
    SingleInstance<Life_Manager>::Register(this);
    LoadChargingState();
}

Life_Manager* Life_Manager::Instance() {
    return SingleInstance<Life_Manager>::Get();
}

void Life_Manager::SetClock(std::function<Clock::time_point()> clock) {
    ClockFunction() = std::move(clock);
}

Life_Manager::Clock::time_point Life_Manager::Now() {
    auto& clock = ClockFunction();
    return clock ? clock() : Clock::now();
}

std::string Life_Manager::FormatLocalTime(Clock::time_point time) {
    std::time_t t = Clock::to_time_t(time);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

std::optional<Life_Manager::Clock::time_point> Life_Manager::ParseLocalTime(std::string_view text) {
    std::string s(text);
    std::tm local{};
    int consumed = 0;
    if (std::sscanf(s.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &local.tm_year, &local.tm_mon,
                    &local.tm_mday, &local.tm_hour, &local.tm_min, &local.tm_sec, &consumed) != 6 ||
        consumed != static_cast<int>(s.size())) {
        return std::nullopt;
    }
    if (local.tm_mon < 1 || local.tm_mon > 12 || local.tm_mday < 1 || local.tm_mday > 31 ||
        local.tm_hour > 23 || local.tm_min > 59 || local.tm_sec > 60 || local.tm_year < 1900) {
        return std::nullopt;
    }
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    local.tm_isdst = -1;
    std::time_t t = std::mktime(&local);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    return Clock::from_time_t(t);
}

Life_Manager::Clock::time_point Life_Manager::ReadLastCheckedTime() {
    auto now = Now();
    if (!engine::PlayerPrefs::HasKey(LastCheckedTimeKey)) return now;
    std::string text = engine::PlayerPrefs::GetString(LastCheckedTimeKey, FormatLocalTime(now));
    if (auto parsed = ParseLocalTime(text)) return *parsed;
    engine::Log::Warning("Life_Manager: unreadable LastCheckedTime \"" + text +
                         "\", counting from now");
    return now;
}

void Life_Manager::LoadChargingState() {
    _lastCheckedTime = ReadLastCheckedTime();
    _isChargingInProgress = engine::PlayerPrefs::GetInt(ChargingKey, 0) == 1;
}

int Life_Manager::GetCurrentLife() const {
    return StoredLife();
}

int Life_Manager::StoredLife() {
    return engine::PlayerPrefs::GetInt(LifeKey, MaxLife);
}

void Life_Manager::WriteLife(int lifeAmount) {
    engine::PlayerPrefs::SetInt(LifeKey, lifeAmount);
    // A life taken on a loss must not come back after a crash.
    engine::PlayerPrefs::Save();
}

void Life_Manager::SaveLife(int lifeAmount) {
    WriteLife(std::clamp(lifeAmount, 0, MaxLife));
    UpdateLifeUI();
}

void Life_Manager::SaveLifeWithoutClamp(int lifeAmount) {
    WriteLife(lifeAmount);
    UpdateLifeUI();
}

void Life_Manager::StartChargingIfIdle(bool& isChargingInProgress,
                                       Clock::time_point& lastCheckedTime) {
    if (isChargingInProgress) return;
    lastCheckedTime = Now();
    engine::PlayerPrefs::SetString(LastCheckedTimeKey, FormatLocalTime(lastCheckedTime));
    isChargingInProgress = true;
    engine::PlayerPrefs::SetInt(ChargingKey, 1);
    engine::PlayerPrefs::Save();
}

void Life_Manager::LifeMinus() {
    int lives = GetCurrentLife();
    if (lives <= 0) return;
    SaveLifeWithoutClamp(lives - 1);
    // A life lost while an interval runs does not restart it.
    StartChargingIfIdle(_isChargingInProgress, _lastCheckedTime);
}

void Life_Manager::LifePlus() {
    int lives = GetCurrentLife();
    if (lives <= MaxLife - 1) SaveLife(lives + 1);
}

void Life_Manager::TakeLifeOnLoss() {
    if (Life_Manager* manager = Instance()) {
        manager->LifeMinus();
        return;
    }
    int lives = engine::PlayerPrefs::GetInt(LifeKey, MaxLife);
    if (lives <= 0) return;
    WriteLife(lives - 1);
    bool charging = engine::PlayerPrefs::GetInt(ChargingKey, 0) == 1;
    Clock::time_point lastChecked;
    StartChargingIfIdle(charging, lastChecked);
}

void Life_Manager::Start() {
    CatchUp();
    StartCoroutine([this] { return Life_Charging(); });
    UpdateLifeUI();
}

engine::Task Life_Manager::Life_Charging() {
    for (;;) {
        co_await engine::WaitForSeconds(1.0);
        ChargingStep();
    }
}

void Life_Manager::RestartInterval(Clock::time_point now) {
    _lastCheckedTime = now;
    engine::PlayerPrefs::SetString(LastCheckedTimeKey, FormatLocalTime(now));
}

void Life_Manager::WriteChargingState() {
    engine::PlayerPrefs::SetInt(ChargingKey, _isChargingInProgress ? 1 : 0);
}

void Life_Manager::CatchUp() {
    const auto now = Now();
    const auto elapsed = now - _lastCheckedTime;
    if (elapsed < Clock::duration::zero()) {
        // The clock went back: counting from the old start would stretch this interval by the
        // jump and stall refilling until the clock caught up.
        RestartInterval(now);
        engine::PlayerPrefs::Save();
        return;
    }
    const auto gained = elapsed / _chargingInterval;
    if (gained <= 0) return;
    const int lives = GetCurrentLife();
    // Lives bought above full stay the player's.
    if (lives < MaxLife) SaveLife(static_cast<int>(std::min<long long>(lives + gained, MaxLife)));
    // The part of an interval already served still counts; written at once so that a later
    // start cannot credit the same intervals again.
    RestartInterval(now - elapsed % _chargingInterval);
    _isChargingInProgress = GetCurrentLife() < MaxLife;
    WriteChargingState();
    engine::PlayerPrefs::Save();
}

void Life_Manager::ChargingStep() {
    const int lives = GetCurrentLife();
    if (lives >= MaxLife) {
        if (_isChargingInProgress || engine::PlayerPrefs::GetInt(ChargingKey, 0) != 0) {
            _isChargingInProgress = false;
            WriteChargingState();
            engine::PlayerPrefs::Save();
        }
        ShowChargingText();
        return;
    }
    // Whole intervals and a clock set back; the store is written only when something changed.
    if (Now() < _lastCheckedTime || Now() - _lastCheckedTime >= _chargingInterval) CatchUp();
    ShowChargingText();
}

std::string Life_Manager::ChargingText() const {
    if (GetCurrentLife() >= MaxLife) return FullText;
    auto remaining = _chargingInterval - (Now() - _lastCheckedTime);
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(remaining).count();
    seconds = std::max<long long>(seconds, 0);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(seconds / 60 % 60),
                  static_cast<int>(seconds % 60));
    return text;
}

void Life_Manager::ShowChargingText() {
    OnChargingShown.Invoke();
    auto* text = _chargingTimeText.Get();
    if (!text) return;
    // "Full" in the player's language (as written without the service); the countdown is
    // digits in every one.
    const bool full = GetCurrentLife() >= MaxLife;
    const bool translated = full && LocalizationService::Instance();
    TextLocalization::On(text)->SetText(translated ? FullKey : ChargingText(), std::nullopt,
                                        translated);
}

void Life_Manager::UpdateLifeUI() {
    const int lives = GetCurrentLife();
    const bool full = lives >= MaxLife;
    if (auto* text = _lifeAmountText.Get()) text->SetText(std::to_string(lives));
    if (auto* plus = _plusButton.Get()) plus->SetActive(!full);
    if (auto* main = _lifeMainButton.Get()) {
        if (auto* button = main->GetComponent<engine::Button>()) button->SetInteractable(!full);
    }
    // Below full the routine keeps the countdown; showing it now saves a second of "Full".
    ShowChargingText();
}

void Life_Manager::OnApplicationPause(bool paused) {
    if (paused) {
        OnApplicationQuit();
    } else {
        CatchUp();
        UpdateLifeUI();
    }
}

void Life_Manager::OnApplicationQuit() {
    // The start of the running interval, not now: the part served before quitting counts.
    engine::PlayerPrefs::SetString(LastCheckedTimeKey, FormatLocalTime(_lastCheckedTime));
    WriteChargingState();
    engine::PlayerPrefs::Save();
}

}  // namespace corvane
