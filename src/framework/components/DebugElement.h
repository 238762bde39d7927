// Shows its object only in debug builds of the configuration (AppData.IsDebug).
#pragma once

#include "engine/scene/Component.h"

namespace corvane {

class AppService;

class DebugElement : public engine::Component {
public:
    void Start() override;

private:
    AppService* _appService = nullptr;
    static const bool Injected;
};

}  // namespace corvane
