// The logic of one hint a game offers. Hints are looked up by ClassName, the name the hint
// buttons' configuration gives (for example "ShuffleHint").
#pragma once

#include <string_view>

namespace corvane {

class Game;
class HintSO;

class Hint {
public:
    virtual ~Hint() = default;

    // The short name of the concrete class; every concrete hint names itself.
    virtual std::string_view ClassName() const = 0;
    // Carries the hint out; true when it was used (and may be paid for).
    virtual bool Run(Game& g) = 0;
    virtual bool CanUse(Game& /*g*/) { return true; }
    virtual void Destroy() {}

    const HintSO* HintSo() const { return _hintSo; }
    Hint* SetConfig(const HintSO* hintSo) {
        _hintSo = hintSo;
        return this;
    }

private:
    const HintSO* _hintSo = nullptr;
};

}  // namespace corvane
