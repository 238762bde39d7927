/*
 * Runs the player's numeric resources from loading to notifying the views. Init reads the record,
 * attaches the defaults, repairs coin and level, replays waiting writes and counts the session.
 * After that, SetResource, ChangeResource and DeleteResource change the record, save it
 * (SetResource only if asked) and then raise their events. Before the load, such a call is stored
 * in _pending as a call to itself, and reads answer with the caller's default. Text values bypass
 * all this and go straight to PlayerPrefs.
 */
#include "framework/services/resources/ResourcesService.h"

#include <cmath>
#include <limits>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/app/inject/InjectService.h"
#include "framework/services/SingleInstance.h"
#include "framework/services/resources/UserDataStream.h"
#include "framework/services/save/NrbfReader.h"
#include "framework/services/save/SaveHelper.h"

namespace corvane {
namespace {

bool Possible(std::string_view id, double value) {
    // Infinity would pass the comparisons below, so it is ruled out first.
    if (!std::isfinite(value)) return false;
    // Levels are counted from 1; a coin balance is never below zero.
    return id == ResourcesService::LevelKey ? value >= 1.0 : value >= 0.0;
}

// Unlike UserData::GetResourceData, this lookup never creates an entry, so a null tells the caller
// that the record or the entry is missing.
const ResourceData* Find(const std::optional<UserData>& data, std::string_view id) {
    if (!data) return nullptr;
    for (const auto& entry : data->Resources) {
        if (entry.Id == id) return &entry;
    }
    return nullptr;
}

}  // namespace

ResourcesService* ResourcesService::Instance() {
    return SingleInstance<ResourcesService>::Get();
}

void ResourcesService::Awake() {
    SingleInstance<ResourcesService>::Claim(this);
}

void ResourcesService::OnDestroy() {
    SingleInstance<ResourcesService>::Release(this);
}

void ResourcesService::Init(AppData* appData, CompleteCallback callbackComplete) {
    BaseService::Init(appData, std::move(callbackComplete));
    InjectService::Bind(this);
    // An unreadable file is kept aside and its backup read; only with neither does the
    // player start afresh, and the damaged copy stays on disk.
    _userData = SaveHelper::Load<UserData>(FILENAME);
    if (!_userData) _userData = UserData{};
    // Attached before the steps below, because entries they create take their starting value from
    // the configuration.
    _userData->Init(_resourcesConfig.get());
    if (!_resourcesConfig) engine::Log::Error("ResourcesService.Init: _resourcesConfig is null");
    // Repair must precede the replay: a waiting +10 on a NaN balance would only give NaN again.
    RepairImpossibleValues();
    // Writes that came before the file was read, in their order, now on the loaded record.
    auto pending = std::move(_pending);
    // A moved-from vector has unspecified content, hence the clear. With _userData set, the
    // replayed writes run at once instead of queuing again.
    _pending.clear();
    for (auto& write : pending) write();
    // A stored count of 4 becomes 5. This write also saves, which puts repaired values on disk.
    SetResource(UserData::SESSIONS, GetResourceValue(UserData::SESSIONS, 0) + 1, true);
    InitComplete(true);
}

void ResourcesService::RepairImpossibleValues() {
    std::optional<UserData> backup;
    for (const char* id : {CoinKey, LevelKey}) {
        ResourceData* entry = nullptr;
        for (auto& e : _userData->Resources) {
            if (e.Id == id) {
                entry = &e;
                break;
            }
        }
        // A missing entry is not damage; it gets its default when first asked for.
        if (!entry || Possible(id, entry->Value)) continue;
        // The backup is read only once a bad value turns up, and a copy that was read serves the
        // other key too.
        if (!backup) backup = SaveHelper::ReadBackup<UserData>(FILENAME);
        const ResourceData* saved = Find(backup, id);
        double value = 0.0;
        std::string from;
        if (saved && Possible(id, saved->Value)) {
            value = saved->Value;
            from = "the backup's";
        } else {
            const ResourceConfigDouble* configured =
                _resourcesConfig ? _resourcesConfig->FindDouble(id) : nullptr;
            // The configured default must pass the same test: a configured level of 0 is passed
            // over for 1.
            value = configured && Possible(id, configured->DefaultValue)
                        ? configured->DefaultValue
                        : (std::string_view(id) == LevelKey ? 1.0 : 0.0);
            from = "the default";
        }
        engine::Log::Warning("ResourcesService: \"" + std::string(id) +
                             "\" holds the impossible value " + std::to_string(entry->Value) +
                             "; using " + from + " " + std::to_string(value));
        entry->Value = value;
    }
}

bool ResourcesService::RefusedId(std::string_view id) {
    if (nrbf::IsValidUtf8(id)) return false;
    // The file could not hold it, and a record that cannot be saved loses every later change.
    engine::Log::Error("ResourcesService: resource id is not valid UTF-8; the change is refused");
    return true;
}

// On true the caller must return at once, since there is no record to change yet. The stored write
// has to own its data, which is why callers copy the id into a string: the view may no longer be
// valid when Init runs it.
bool ResourcesService::QueueUntilLoaded(std::function<void()> write) {
    if (_userData) return false;
    engine::Log::Warning(
        "ResourcesService: a change came before the save was loaded; it waits for the load");
    _pending.push_back(std::move(write));
    return true;
}

void ResourcesService::Save() {
    if (_userData) SaveHelper::Save(*_userData, FILENAME);
}

// Once loaded, a stored value or the configured default takes precedence over defaultValue; before
// that, defaultValue is returned and no entry is made.
double ResourcesService::GetResourceValue(std::string_view id, int defaultValue) {
    if (!_userData) return defaultValue;
    return _userData->GetResourceData(id, defaultValue).Value;
}

int ResourcesService::GetResourceValueInt(std::string_view id, int defaultValue) {
    double value = std::trunc(GetResourceValue(id, defaultValue));
    if (std::isnan(value)) return 0;
    // Casting an out-of-range double to int is undefined, so the ends are handled before the cast:
    // 3e9 gives 2147483647, while 2.9 simply truncates to 2.
    if (value <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (value >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

void ResourcesService::SetResource(std::string_view id, double value, bool needSave) {
    if (RefusedId(id)) return;
    if (QueueUntilLoaded(
            [this, id = std::string(id), value, needSave] { SetResource(id, value, needSave); }))
        return;
    _userData->SetResource(id, value);
    if (needSave) Save();
    // Raised even when needSave is false, so views follow values that are not on disk yet.
    OnUserUpdate.Invoke(std::string(id), value, nullptr);
}

void ResourcesService::ChangeResource(std::string_view id, double value,
                                      engine::GameObject* fromTransform) {
    if (RefusedId(id)) return;
    // The element the change came from may be gone by the time the load has run.
    if (QueueUntilLoaded([this, id = std::string(id), value] { ChangeResource(id, value); }))
        return;
    // With 100 coins and a value of -30, OnChangeResource carries -30 and OnUserUpdate carries 70.
    // Both fire after the save.
    double total = _userData->ChangeResource(id, value);
    Save();
    OnChangeResource.Invoke(std::string(id), value, fromTransform);
    OnUserUpdate.Invoke(std::string(id), total, fromTransform);
}

void ResourcesService::DeleteResource(std::string_view id) {
    if (QueueUntilLoaded([this, id = std::string(id)] { DeleteResource(id); })) return;
    _userData->DeleteResource(id);
    Save();
    // Asking for the value recreates the entry at its default, after the save, so the file stays
    // without it until the next one. With coin configured at 100, listeners receive 100.
    double value = _userData->GetResourceData(id, 0).Value;
    OnUserUpdate.Invoke(std::string(id), value, nullptr);
}

void ResourcesService::ResetLevel() {
    if (QueueUntilLoaded([this] { ResetLevel(); })) return;
    // The level goes to 1 whatever default is configured, and neither event is raised.
    _userData->SetLevelToInitial();
    Save();
}

std::string ResourcesService::GetResourceSprite(std::string_view id) const {
    if (_resourcesConfig) {
        // An entry whose Sprite is empty returns that empty path without the error line.
        if (const auto* entry = _resourcesConfig->FindDouble(id)) return entry->Sprite;
    }
    engine::Log::Error("UserData.GetResourceSprite: not sprite for resource = " + std::string(id));
    return {};
}

void ResourcesService::SetResource(std::string_view id, const std::string& value) {
    // Needs no loaded record, so it neither queues nor raises an event.
    engine::PlayerPrefs::SetString(id, value);
}

std::string ResourcesService::GetResourceValueString(std::string_view id) {
    return engine::PlayerPrefs::GetString(id, "");
}

}  // namespace corvane
