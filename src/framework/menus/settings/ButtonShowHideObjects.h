// A button that switches between two groups of objects: every object of the whole list is
// hidden, then the "true" group or the "false" group is shown. The first click shows the
// "true" group.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace corvane {

class ButtonShowHideObjects : public engine::Component {
public:
    using Objects = std::vector<engine::Ref<engine::GameObject>>;

    void Configure(Objects allGO, Objects ifTrueGO, Objects ifFalseGO);

    void SetActive(bool value);
    bool CurrentIsActive() const { return _currentIsActive; }

    void Start() override;
    void OnClick() { SetActive(!_currentIsActive); }

private:
    Objects _allGO;
    Objects _ifTrueGO;
    Objects ifFalseGO;
    bool _currentIsActive = false;
};

}  // namespace corvane
