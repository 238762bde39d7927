// The first service: sets the frame rate, puts the frame tick dispatcher on its own object and
// gives access to the game's configuration and the debug switch.
#pragma once

#include <memory>

#include "framework/config/GameConfig.h"
#include "framework/services/BaseService.h"

namespace corvane {

class AppService : public BaseService {
public:
    static constexpr int TargetFrameRate = 60;

    void Init(AppData* appData, CompleteCallback callbackComplete) override;

    void SetGameConfig(std::shared_ptr<GameConfig> config) { _gameConfig = std::move(config); }
    const std::shared_ptr<GameConfig>& GetGameConfig() const { return _gameConfig; }
    bool IsDebug() const { return GetAppData() && GetAppData()->IsDebug; }

private:
    std::shared_ptr<GameConfig> _gameConfig;
};

}  // namespace corvane
