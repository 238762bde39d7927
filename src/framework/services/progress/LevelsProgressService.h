// Per-level progress records, kept in memory for the run and written to
// "LevelsProgressData.json" when a record is created or reset, on pause and on quit.
#pragma once

#include <optional>
#include <string>

#include "engine/events/Event.h"
#include "engine/scene/Ref.h"
#include "framework/services/BaseService.h"
#include "framework/services/progress/LevelsProgressData.h"

namespace corvane {

class LevelsProgressService : public BaseService {
public:
    static constexpr const char* FILENAME = "LevelsProgressData.json";

    // The first live service; later copies remove themselves.
    static LevelsProgressService* Instance();

    void Init(AppData* appData, CompleteCallback callbackComplete) override;

    // Raises OnSaveBegin (live savables write their state in), then writes the records; refused
    // with a warning before Init has loaded them.
    void Save();
    bool IsExistProgress(int levelNumber, LevelProgressType progressType) const;
    // The first record of the level. Without one, appends defaultValue unchanged (its own level
    // number stays) or a fresh record, and saves when withSave. The reference lasts until the
    // next record is appended.
    LevelProgressData& GetProgress(
        int levelNumber, const std::optional<LevelProgressData>& defaultValue = std::nullopt,
        bool withSave = true);
    // Sets the values in memory only; they reach the file with the next save.
    void SetProgress(int levelNumber, std::string customStr, LevelProgressType type);
    void ResetProgress(int levelNumber);

    const LevelsProgressData* Progress() const { return _progress ? &*_progress : nullptr; }

    engine::Event<> OnSaveBegin;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void Load();

    std::string _saveFilename = FILENAME;
    std::optional<LevelsProgressData> _progress;
    bool _loaded = false;
};

}  // namespace corvane
