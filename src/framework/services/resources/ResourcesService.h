// The player's countable values under short identifiers ("coin", "level", "sessions", ...), in
// one UserData record rewritten to "ResourcesSave.dat" after every change. Two events tell the
// views: OnChangeResource with the amount, OnUserUpdate with the new value. Changes made before
// the file is loaded wait for the load; impossible stored values are read as damage.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/GameObject.h"
#include "framework/services/BaseService.h"
#include "framework/services/resources/ResourcesConfig.h"
#include "framework/services/resources/UserData.h"

namespace corvane {

class ResourcesService : public BaseService {
public:
    static constexpr const char* CoinKey = "coin";
    static constexpr const char* LevelKey = "level";
    static constexpr const char* PrivacyPolicy = "PrivacyPolicy";
    static constexpr const char* FILENAME = "ResourcesSave.dat";

    // (id, value, the scene element the change came from or null)
    using ResourceEvent = engine::Event<std::string, double, engine::GameObject*>;

    static ResourcesService* Instance();

    void Init(AppData* appData, CompleteCallback callbackComplete) override;
    void SetResourcesConfig(std::shared_ptr<ResourcesConfig> config) {
        _resourcesConfig = std::move(config);
    }

    // Creates a missing entry at its default (kept in memory until the next save).
    double GetResourceValue(std::string_view id, int defaultValue = 0);
    // Truncated toward zero; NaN reads as 0 and values past the range as its ends.
    int GetResourceValueInt(std::string_view id, int defaultValue = 0);
    double GetCurrentLevel() { return GetResourceValue(LevelKey, 0); }
    int GetSessions() { return GetResourceValueInt(UserData::SESSIONS, 0); }

    void SetResource(std::string_view id, double value, bool needSave = true);
    template <typename B>
    requires std::same_as<B, bool>
    void SetResource(std::string_view id, B value) { SetResource(id, value ? 1.0 : 0.0, true); }
    // Adds a signed amount; no bounds (callers check the balance before spending).
    void ChangeResource(std::string_view id, double value,
                        engine::GameObject* fromTransform = nullptr);
    void DeleteResource(std::string_view id);
    void ResetLevel();
    // The configured icon's sprite path; empty with an error line when there is none.
    std::string GetResourceSprite(std::string_view id) const;

    // Strings live in the preference store, not in the record.
    static void SetResource(std::string_view id, const std::string& value);
    static std::string GetResourceValueString(std::string_view id);

    const UserData* Data() const { return _userData ? &*_userData : nullptr; }

    ResourceEvent OnChangeResource;
    ResourceEvent OnUserUpdate;

    void Awake() override;
    void OnDestroy() override;

private:
    void Save();
    // NaN, infinite or negative "coin" and "level" (below 1) are damage: the backup's value,
    // else the default.
    void RepairImpossibleValues();
    // Before Init has read the file, writes wait (a fresh record must never be saved over the
    // player's file). True when queued.
    bool QueueUntilLoaded(std::function<void()> write);
    // Ids the record file cannot hold (not UTF-8) are refused with an error line.
    static bool RefusedId(std::string_view id);

    std::shared_ptr<ResourcesConfig> _resourcesConfig;
    std::optional<UserData> _userData;
    std::vector<std::function<void()>> _pending;
};

}  // namespace corvane
