// Base of every service: a component the Preloader starts once with Init, which ends in
// InitComplete. The completion callback runs before IsComplete is set, so a chain of services
// that complete at once starts the next one inside the previous one's completion.
#pragma once

#include <functional>

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "framework/app/startup/AppData.h"

namespace corvane {

class BaseService : public engine::Component {
public:
    using CompleteCallback = std::function<void(BaseService* service, bool success)>;

    // Logs "Start init service: <object>", stores both, completes at once when so configured.
    virtual void Init(AppData* appData, CompleteCallback callbackComplete);

    bool IsComplete() const { return _isComplete; }
    AppData* GetAppData() const { return _appData; }
    void SetImmediateComplete(bool immediate) { _immediateComplete = immediate; }

    engine::Event<AppData*> OnInitComplete;

protected:
    void InitComplete(bool success);

private:
    bool _immediateComplete = false;
    AppData* _appData = nullptr;
    CompleteCallback _callbackComplete;
    bool _isComplete = false;
};

}  // namespace corvane
