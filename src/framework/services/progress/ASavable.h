// Base of a game state that can be resumed: it writes its level's state into the progress
// service whenever the service is about to save.
#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Ref.h"
#include "framework/services/progress/LevelsProgressService.h"

namespace corvane {

class ASavable {
public:
    ASavable(int levelNumber, LevelsProgressService* levelsProgressService);
    virtual ~ASavable();
    ASavable(const ASavable&) = delete;
    ASavable& operator=(const ASavable&) = delete;

    // Writes the state into the service, typically with SetProgress.
    virtual void Save() = 0;

    bool IsExistSave() const;
    // Stops listening to the service; the owner calls it when discarding the object (the
    // destructor does it too, so a forgotten call cannot leave a dangling listener).
    void OnDestroy();

protected:
    int _levelNumber;
    engine::Ref<LevelsProgressService> _levelsProgressService;

private:
    engine::SubscriptionId _subscription = 0;
};

}  // namespace corvane
