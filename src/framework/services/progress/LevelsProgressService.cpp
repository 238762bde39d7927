/*
 * Holds the level records in memory and finds them by a front-to-back search on the level number.
 * Save works in two steps: it raises OnSaveBegin, whose listeners may call back into SetProgress
 * and GetProgress, and then writes whatever the records hold by then. Nothing is written until
 * Init has run Load, which also replaces records created earlier.
 */
#include "framework/services/progress/LevelsProgressService.h"

#include "engine/log/Log.h"
#include "framework/app/inject/InjectService.h"
#include "framework/services/SingleInstance.h"
#include "framework/services/save/SaveHelper.h"

namespace corvane {

LevelsProgressService* LevelsProgressService::Instance() {
    return SingleInstance<LevelsProgressService>::Get();
}

void LevelsProgressService::Awake() {
    SingleInstance<LevelsProgressService>::Claim(this);
}

void LevelsProgressService::OnDestroy() {
    SingleInstance<LevelsProgressService>::Release(this);
}

void LevelsProgressService::Init(AppData* appData, CompleteCallback callbackComplete) {
    BaseService::Init(appData, std::move(callbackComplete));
    // Loading comes before Bind and InitComplete, so the records are already in memory when the
    // service is announced.
    Load();
    InjectService::Bind(this);
    InitComplete(true);
}

void LevelsProgressService::Load() {
    // A damaged file is kept aside and its backup read instead (SaveHelper's record files).
    _progress = SaveHelper::LoadJson<LevelsProgressData>(_saveFilename);
    // Without a usable file the run starts with an empty set, and saving is allowed from here on.
    if (!_progress) _progress = LevelsProgressData{};
    _loaded = true;
}

void LevelsProgressService::Save() {
    if (!_loaded) {
        // Records made before the file was read must not be saved over it.
        engine::Log::Warning("LevelsProgressService: not saving before the records are loaded");
        return;
    }
    OnSaveBegin.Invoke();
    if (_progress) SaveHelper::SaveJson(*_progress, _saveFilename, true, true);
}

// Number and state must both match: a level at Done gives false when asked for Started.
bool LevelsProgressService::IsExistProgress(int levelNumber, LevelProgressType progressType) const {
    if (!_progress) return false;
    for (const auto& record : _progress->Levels) {
        if (record.LevelNumber() == levelNumber && record.ProgressType() == progressType)
            return true;
    }
    return false;
}

LevelProgressData& LevelsProgressService::GetProgress(
    int levelNumber, const std::optional<LevelProgressData>& defaultValue, bool withSave) {
    if (!_progress) _progress = LevelsProgressData{};
    for (auto& record : _progress->Levels) {
        if (record.LevelNumber() == levelNumber) return record;
    }
    // The record is appended before the save, so a savable that asks for the same new level during
    // OnSaveBegin finds it instead of appending and saving once more.
    _progress->Levels.push_back(defaultValue ? *defaultValue : LevelProgressData(levelNumber));
    std::size_t index = _progress->Levels.size() - 1;
    if (withSave) Save();
    // Savables may have appended during the save; the index still names the new record.
    return _progress->Levels[index];
}

void LevelsProgressService::SetProgress(int levelNumber, std::string customStr,
                                        LevelProgressType type) {
    // The values are set after GetProgress returns, so they replace whatever a savable wrote for
    // this level during a save in there.
    LevelProgressData& record = GetProgress(levelNumber, std::nullopt, true);
    record.SetCustomStr(std::move(customStr));
    record.SetProgressType(type);
}

void LevelsProgressService::ResetProgress(int levelNumber) {
    LevelProgressData& record = GetProgress(levelNumber, std::nullopt, true);
    record.SetProgressType(LevelProgressType::None);
    record.SetCustomStr("");
    // GetProgress saves only when it creates a record, so without this call resetting an existing
    // one would stay in memory.
    Save();
}

void LevelsProgressService::OnApplicationPause(bool paused) {
    if (paused) Save();
}

void LevelsProgressService::OnApplicationQuit() {
    Save();
}

}  // namespace corvane
