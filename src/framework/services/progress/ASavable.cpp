/*
 * Ties a savable to the progress service: construction subscribes Save to OnSaveBegin, and
 * OnDestroy removes that listener by its stored id.
 */
#include "framework/services/progress/ASavable.h"

namespace corvane {

ASavable::ASavable(int levelNumber, LevelsProgressService* levelsProgressService)
    : _levelNumber(levelNumber), _levelsProgressService(levelsProgressService) {
    if (auto* service = _levelsProgressService.Get()) {
        _subscription = service->OnSaveBegin.Subscribe([this] { Save(); });
    }
}

ASavable::~ASavable() {
    OnDestroy();
}

bool ASavable::IsExistSave() const {
    auto* service = _levelsProgressService.Get();
    return service && service->IsExistProgress(_levelNumber, LevelProgressType::Started);
}

void ASavable::OnDestroy() {
    // Zero marks no live subscription, so a repeated call, such as the destructor's after the
    // owner's, does nothing.
    if (_subscription == 0) return;
    if (auto* service = _levelsProgressService.Get())
        service->OnSaveBegin.Unsubscribe(_subscription);
    _subscription = 0;
}

}  // namespace corvane
