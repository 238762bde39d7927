// The continue button: shown only while the current level has a started record, it resumes
// that level from its saved state (already paid for: no lives check). One start per press.
#pragma once

#include "engine/scene/Component.h"

namespace tripletile {

class ButtonContinue : public engine::Component {
public:
    void Start() override;
    void OnClick();
    int Level() const { return _level; }

private:
    int _level = 1;
    bool _starting = false;
};

}  // namespace tripletile
