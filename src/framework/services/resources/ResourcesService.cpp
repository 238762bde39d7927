#include "framework/services/resources/ResourcesService.h"

#include <cmath>
#include <limits>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/app/inject/InjectService.h"
#include "framework/services/SingleInstance.h"
#include "framework/services/resources/UserDataStream.h"
#include "framework/services/save/SaveHelper.h"

namespace corvane {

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
    _userData->Init(_resourcesConfig.get());
    if (!_resourcesConfig) engine::Log::Error("ResourcesService.Init: _resourcesConfig is null");
    SetResource(UserData::SESSIONS, GetResourceValue(UserData::SESSIONS, 0) + 1, true);
    InitComplete(true);
}

void ResourcesService::Save() {
    if (_userData) SaveHelper::Save(*_userData, FILENAME);
}

double ResourcesService::GetResourceValue(std::string_view id, int defaultValue) {
    if (!_userData) return defaultValue;
    return _userData->GetResourceData(id, defaultValue).Value;
}

int ResourcesService::GetResourceValueInt(std::string_view id, int defaultValue) {
    double value = std::trunc(GetResourceValue(id, defaultValue));
    if (std::isnan(value)) return 0;
    if (value <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (value >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

void ResourcesService::SetResource(std::string_view id, double value, bool needSave) {
    if (!_userData) _userData = UserData{};
    _userData->SetResource(id, value);
    if (needSave) Save();
    OnUserUpdate.Invoke(std::string(id), value, nullptr);
}

void ResourcesService::ChangeResource(std::string_view id, double value,
                                      engine::GameObject* fromTransform) {
    if (!_userData) _userData = UserData{};
    double total = _userData->ChangeResource(id, value);
    Save();
    OnChangeResource.Invoke(std::string(id), value, fromTransform);
    OnUserUpdate.Invoke(std::string(id), total, fromTransform);
}

void ResourcesService::DeleteResource(std::string_view id) {
    if (!_userData) return;
    _userData->DeleteResource(id);
    Save();
    double value = _userData->GetResourceData(id, 0).Value;
    OnUserUpdate.Invoke(std::string(id), value, nullptr);
}

void ResourcesService::ResetLevel() {
    if (!_userData) _userData = UserData{};
    _userData->SetLevelToInitial();
    Save();
}

std::string ResourcesService::GetResourceSprite(std::string_view id) const {
    if (_resourcesConfig) {
        if (const auto* entry = _resourcesConfig->FindDouble(id)) return entry->Sprite;
    }
    engine::Log::Error("UserData.GetResourceSprite: not sprite for resource = " + std::string(id));
    return {};
}

void ResourcesService::SetResource(std::string_view id, const std::string& value) {
    engine::PlayerPrefs::SetString(id, value);
}

std::string ResourcesService::GetResourceValueString(std::string_view id) {
    return engine::PlayerPrefs::GetString(id, "");
}

}  // namespace corvane
