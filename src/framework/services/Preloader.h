// Starts the services of the start scene one after another in the configured order while the
// logo plays; when both are done it asks the scene loader for the menu scene (build index 2).
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/app/startup/AppData.h"
#include "framework/app/startup/LogoView.h"
#include "framework/services/BaseService.h"

namespace corvane {

class Preloader : public engine::Component {
public:
    static constexpr int MenuSceneIndex = 2;

    void Configure(LogoView* logoView, AppData* appData, std::vector<BaseService*> services);

    bool AllServicesInit() const {
        return _currentServiceIndex >= static_cast<int>(_services.size());
    }

    void Start() override;

private:
    void InitNextService();
    void OnInitServiceComplete(BaseService* service, bool success);
    void EndInitServices();
    void OnLogoComplete();
    void CheckAllComplete();
    void GoNextScene();

    engine::Ref<LogoView> _logoView;
    AppData* _appData = nullptr;
    std::vector<engine::Ref<BaseService>> _services;
    bool _logoComplete = false;
    bool _requested = false;
    int _currentServiceIndex = 0;
};

}  // namespace corvane
